// The help in both programs, as a user meets it: paperline-help in its own
// window and paperline-app opening the help with the main menu's Help button.
// Each program is started on the X display (run under xvfb-run) with a small
// driver loaded into it (this file built as a library, HELP_DRIVER), which
// clicks through heads, optional entries, sub items, a link, back and forward
// and then quits the program. The test fails on any script error the program
// prints.

#ifdef HELP_DRIVER

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QQuickItem *findIn(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findIn(child, name))
            return found;
    return nullptr;
}

// The shown window that holds the help or the button that opens it (not the
// splash screen that comes before the main window).
QQuickWindow *shownWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            if (quick->isVisible()
                && (findIn(quick->contentItem(), QStringLiteral("headListView"))
                    || findIn(quick->contentItem(), QStringLiteral("helpButton"))))
                return quick;
    return nullptr;
}

// True while a row of the help still changes its height (or any other state
// change of the window is animated) or a list still makes its rows.
bool animating(QQuickItem *item)
{
    QQmlListReference transitions(item, "transitions");
    for (int i = 0; transitions.isValid() && i < transitions.count(); ++i)
        if (transitions.at(i)->property("running").toBool())
            return true;
    // A list whose last row is not made yet is still being laid out.
    const int count = item->property("count").toInt();
    if (count > 0 && item->metaObject()->indexOfMethod("itemAtIndex(int)") >= 0) {
        QQuickItem *last = nullptr;
        QMetaObject::invokeMethod(item, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last), Q_ARG(int, count - 1));
        if (!last)
            return true;
    }
    for (QQuickItem *child : item->childItems())
        if (animating(child))
            return true;
    return false;
}

// Frames the shown window has put on screen. A list places its rows for the
// heights its rows have when a frame is prepared, and the last step of an
// animation is taken after that: a row that has just ended its animation may
// still cover the place a row below it moves away from, until later frames
// are out. Frames prepared while one is on its way count as well, so three
// frames after the help is seen at rest have all been prepared at rest.
int framesShown = 0;
QPointer<QQuickWindow> countedWindow;

void countFrames(QQuickWindow *window)
{
    if (countedWindow == window)
        return;
    countedWindow = window;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp, [] { ++framesShown; }, Qt::QueuedConnection);
}

// The frame count the help was first seen at rest at, -1 while it moves (or
// right after the driver acted on it).
int restSince = -1;

// The program is ready for the next step: its window is shown, the help, once
// shown, is at rest, and has been so for three frames.
bool ready()
{
    QQuickWindow *window = shownWindow();
    if (!window)
        return false;
    countFrames(window);
    // The help view is the item above the head list that holds the history.
    QQuickItem *help = findIn(window->contentItem(), QStringLiteral("headListView"));
    while (help && !help->property("jumpStack").isValid())
        help = help->parentItem();
    if (help && animating(help))
        restSince = -1;
    else if (restSince < 0)
        restSince = framesShown;
    if (restSince >= 0 && framesShown >= restSince + 3)
        return true;
    window->update();
    return false;
}

// The item a click at this point of the scene reaches: the topmost one that
// takes mouse presses, as the window finds it.
QQuickItem *itemAt(QQuickItem *item, const QPointF &scenePos)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem *found = itemAt(*it, scenePos))
            return found;
    // A text passes a press on unless a link is under it.
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && !item->inherits("QQuickText") && item->contains(local))
        return item;
    return nullptr;
}

QQuickItem *find(const QString &name, QQuickItem *inside = nullptr)
{
    QQuickWindow *window = shownWindow();
    return findIn(inside ? inside : (window ? window->contentItem() : nullptr), name);
}

// A help page on screen: an item with the page's link signal.
QQuickItem *findPage(QQuickItem *item)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return nullptr;
    if (item->metaObject()->indexOfSignal("gotoUNIQUEid(QString)") >= 0)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findPage(child))
            return found;
    return nullptr;
}

void report(const char *what, const QString &name)
{
    std::printf("help driver: %s %s\n", what, qPrintable(name));
    std::fflush(stdout);
}

// Tries to act; false while what it needs is not on screen yet. The last try
// reports what is missing.
bool lastTry = false;

bool click(const QString &path)
{
    QQuickItem *item = nullptr;
    for (const QString &name : path.split(QLatin1Char('/')))
        item = find(name, item);
    if (!item) {
        if (lastTry)
            report("missing", path);
        return false;
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // A click lands where the item is seen: not while another row still lies
    // over it.
    QQuickItem *reached = itemAt(item->window()->contentItem(), centre);
    if (reached != item && !item->isAncestorOf(reached)) {
        if (lastTry)
            report("missing",
                   path + QStringLiteral(" (covered by ")
                       + (reached ? reached->parentItem() ? reached->parentItem()->objectName() : reached->objectName()
                                  : QStringLiteral("nothing"))
                       + QLatin1Char(')'));
        return false;
    }
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    restSince = -1;
    report("clicked", path);
    return true;
}

// What the page pane holds, row by row, for the report of a missing page.
void describe(QQuickItem *item, int depth)
{
    if (!item || depth > 8)
        return;
    QString line = QString(depth * 2, QLatin1Char(' ')) + QString::fromLatin1(item->metaObject()->className())
                   + QLatin1Char(' ') + item->objectName()
                   + QStringLiteral(" visible=%1 opacity=%2 height=%3")
                         .arg(item->isVisible())
                         .arg(item->opacity())
                         .arg(item->height());
    if (item->property("state").isValid())
        line += QStringLiteral(" state=") + item->property("state").toString();
    for (const char *name : {"status", "source", "firstOpen", "elapsed", "collapsed", "currentOpen"})
        if (item->property(name).isValid())
            line += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + item->property(name).toString();
    report("  pane:", line);
    for (QQuickItem *child : item->childItems())
        describe(child, depth + 1);
}

bool follow(const QString &id)
{
    QQuickWindow *window = shownWindow();
    QQuickItem *page = findPage(window ? window->contentItem() : nullptr);
    if (!page) {
        if (lastTry) {
            report("missing", QStringLiteral("page for link ") + id);
            describe(findIn(window ? window->contentItem() : nullptr, QStringLiteral("subItemLoader")), 0);
        }
        return false;
    }
    QMetaObject::invokeMethod(page, "gotoUNIQUEid", Q_ARG(QString, id));
    restSince = -1;
    report("followed", id);
    return true;
}

void drive()
{
    static const QList<std::function<bool()>> steps{
        [] {
            // The program's main window shows the help behind its Help button.
            if (find(QStringLiteral("helpButton")))
                return click(QStringLiteral("helpButton"));
            return true;
        },
        [] { return click(QStringLiteral("headDelegate_cable/mouseAreaDelegateItem")); },
        [] { return click(QStringLiteral("optionalItem_add_cable")); },
        [] { return click(QStringLiteral("backNav")); },
        [] { return click(QStringLiteral("forwardNavImage")); },
        [] { return follow(QStringLiteral("define_sections")); },
        [] { return click(QStringLiteral("backNav")); },
        [] { return click(QStringLiteral("headDelegate_reports/mouseAreaDelegateItem")); },
        [] { return click(QStringLiteral("optionalItem_editing_reports")); },
        [] { return click(QStringLiteral("subItemDelegate_report_wizard/delegateItemSub")); },
        [] { return click(QStringLiteral("subItemDelegate_report_wizard/delegateItemSub")); },
        [] { return follow(QStringLiteral("reports")); },
        [] { return click(QStringLiteral("backNav")); },
        [] { return click(QStringLiteral("backNav")); },
        [] { return click(QStringLiteral("headDelegate_first_steps/mouseAreaDelegateItem")); },
        [] {
            // The language box of the help's own window.
            if (QQuickItem *box = find(QStringLiteral("languageSelector"))) {
                QMetaObject::invokeMethod(box, "choose", Q_ARG(QVariant, 0));
                report("chose", QStringLiteral("language 0"));
            }
            return true;
        },
    };
    // Each step waits until the window is shown and nothing in the help moves
    // any more (a loaded machine may take long to start or to animate), at most
    // a minute; then the step acts on what is on screen.
    static int next = 0;
    static int polls = 0;
    if (next < steps.size()) {
        if (!ready() && ++polls < 600) {
            QTimer::singleShot(100, qApp, drive);
            return;
        }
        if (polls >= 600)
            report("waited in vain for", QStringLiteral("a window at rest before step ") + QString::number(next));
        // What the step acts on may appear a moment after the rest of the help.
        static int tries = 0;
        lastTry = tries >= 100;
        if (!steps.at(next)() && !lastTry) {
            ++tries;
            QTimer::singleShot(100, qApp, drive);
            return;
        }
        tries = 0;
        polls = 0;
        ++next;
        // The click is handled now; its animations start with the next frames.
        QTimer::singleShot(200, qApp, drive);
        return;
    }
    report("finished", QString::number(steps.size()) + QStringLiteral(" steps"));
    QCoreApplication::quit();
}

void start()
{
    QTimer::singleShot(100, qApp, drive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)

#else

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_HelpOutput : public QObject
{
    Q_OBJECT

private slots:
    void helpRunsClean_data();
    void helpRunsClean();
};

void tst_HelpOutput::helpRunsClean_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("paperline-help") << QStringLiteral(PAPERLINE_HELP);
    QTest::newRow("paperline-app") << QStringLiteral(PAPERLINE_APP);
}

void tst_HelpOutput::helpRunsClean()
{
    QFETCH(QString, program);
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under xvfb-run");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(HELP_DRIVER_LIBRARY));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.start(program, QStringList());
    QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));
    const bool finished = process.waitForFinished(120000);
    if (!finished)
        process.kill();
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    qInfo().noquote() << "stdout:\n" << out << "\nstderr:\n" << err;

    QVERIFY2(finished, "the program did not end after the driver's last step");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // The driver ran every step and found every item it clicked.
    QVERIFY2(out.contains(QStringLiteral("help driver: finished")), "the driver did not run");
    QVERIFY2(!out.contains(QStringLiteral("help driver: missing")), "an item the driver looks for is missing");
    QVERIFY2(!out.contains(QStringLiteral("help driver: waited in vain")), "the program did not come to rest");
    QVERIFY(out.count(QStringLiteral("help driver: clicked")) >= 12);

    const QRegularExpression scriptError(QStringLiteral("TypeError|ReferenceError|Cannot read property"));
    const QStringList lines = err.split(QLatin1Char('\n'));
    QStringList errors;
    for (const QString &line : lines)
        if (scriptError.match(line).hasMatch())
            errors << line;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_HelpOutput)

#include "tst_HelpOutput.moc"

#endif
