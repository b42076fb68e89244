// Starts the program on the X display (run under xvfb-run), photographs its
// window and checks the picture: not blank (the page shows many colours, not a
// flat fill), the devices page's header bar and the plug-in's tile with icon and
// caption, the menu with its buttons, the workflow button highlighted in
// the Universal style's accent colour, every caption whole inside its button, and
// the window's title taken from the program's catalogue. The picture stays in
// build/tests/screenshots/ for a person to look at.

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class tst_Screenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindow();

private:
    QString findWindow(QString *title = nullptr) const;
    QImage shoot(const QString &window) const;

    QProcess m_app;
    QString m_shotFile;
};

namespace {

const QColor menuColor(0x1A, 0x39, 0x4E);
const QColor accentColor(0x98, 0x30, 0x1C);
const QColor iconLight(0xE9, 0xEA, 0xE1);
const QColor headerColor(0x1D, 0x5B, 0x65);
const QColor tileColor(Qt::white);
const QColor captionColor(0x02, 0x02, 0x02);

bool near(QRgb pixel, const QColor &color, int tolerance = 12)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
           && qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}

int countNear(const QImage &image, const QRect &area, const QColor &color, int tolerance = 12)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixel(x, y), color, tolerance) ? 1 : 0;
    return count;
}

// Colours in an area, each channel cut to its top four bits so that the smoothing
// of text and icons counts once.
int distinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xf0f0f0);
    return colours.size();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(15000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

void tst_Screenshot::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display: run under xvfb-run");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    m_app.setProcessEnvironment(env);
    m_app.setProcessChannelMode(QProcess::ForwardedChannels);
    m_app.start(QStringLiteral(PAPERLINE_APP), QStringList());
    QVERIFY2(m_app.waitForStarted(), qPrintable(m_app.errorString()));

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    m_shotFile = QStringLiteral(SCREENSHOT_DIR "/main-window.png");
}

void tst_Screenshot::cleanupTestCase()
{
    if (m_app.state() != QProcess::NotRunning) {
        m_app.terminate();
        if (!m_app.waitForFinished(5000))
            m_app.kill();
        m_app.waitForFinished(5000);
    }
}

// The program's 1400 x 900 window (the splash screen has another size).
QString tst_Screenshot::findWindow(QString *title) const
{
    const QString tree = run(QStringLiteral("/usr/bin/xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    static const QRegularExpression line(
        QStringLiteral(R"re((0x[0-9a-f]+) (?:"([^"]*)")?.*\("paperline-app" [^)]*\)\s+1400x900\+)re"));
    const auto match = line.match(tree);
    if (title)
        *title = match.captured(2);
    return match.hasMatch() ? match.captured(1) : QString();
}

QImage tst_Screenshot::shoot(const QString &window) const
{
    QFile::remove(m_shotFile);
    run(QStringLiteral("/usr/bin/import"), {QStringLiteral("-window"), window, m_shotFile});
    return QImage(m_shotFile).convertToFormat(QImage::Format_RGB32);
}

void tst_Screenshot::mainWindow()
{
    const QRect menu(0, 0, 100, 900);
    const QRect workflowButton(2, 62, 96, 56); // top at one tool bar height
    const QRect settingsButton(2, 662, 96, 56); // above the about button
    const QRect aboutButton(2, 722, 96, 56); // two tool bar heights above the bottom
    const QRect emptyMenu(2, 200, 96, 400);

    // Poll until the window is up, painted and holds still: start-up takes a
    // moment, and on a loaded machine the page may still be drawing when the
    // menu already shows.
    QImage shot;
    QImage previous;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        QVERIFY2(m_app.state() == QProcess::Running, "the program ended early");
        const QString window = findWindow();
        if (!window.isEmpty()) {
            shot = shoot(window);
            const bool up = shot.size() == QSize(1400, 900) && countNear(shot, workflowButton, accentColor) > 500;
            if (up && shot == previous)
                break;
            previous = up ? shot : QImage();
        }
        QTest::qWait(500);
    }
    QVERIFY2(shot.size() == QSize(1400, 900), "no picture of the main window");
    const QString where = QStringLiteral(" (picture: %1)").arg(m_shotFile);

    // The menu bar in its colour, empty between the buttons.
    QVERIFY2(near(shot.pixel(50, 20), menuColor), qPrintable(QStringLiteral("menu colour") + where));
    QVERIFY2(countNear(shot, emptyMenu, menuColor) == emptyMenu.width() * emptyMenu.height(),
             qPrintable(QStringLiteral("menu not empty between the buttons") + where));

    // The current page's button is highlighted in the Universal accent colour.
    QVERIFY2(countNear(shot, workflowButton, accentColor) > workflowButton.width() * workflowButton.height() / 2,
             qPrintable(QStringLiteral("workflow button not highlighted in the accent colour") + where));
    QCOMPARE(countNear(shot, settingsButton, accentColor), 0);
    QCOMPARE(countNear(shot, aboutButton, accentColor), 0);

    // Each button shows its icon and caption in the light overlay colour, and the
    // caption stays clear of the menu's edges: text that ran into them would be cut.
    const QRect buttons[] = {workflowButton, settingsButton, aboutButton};
    for (const QRect &button : buttons) {
        QVERIFY2(countNear(shot, button, iconLight, 40) > 30,
                 qPrintable(QStringLiteral("no icon or caption at y %1").arg(button.top()) + where));
        const QRect leftEdge(menu.left(), button.top(), 4, button.height());
        const QRect rightEdge(menu.right() - 3, button.top(), 4, button.height());
        QVERIFY2(countNear(shot, leftEdge, iconLight, 40) == 0 && countNear(shot, rightEdge, iconLight, 40) == 0,
                 qPrintable(QStringLiteral("caption at y %1 reaches the menu's edge").arg(button.top()) + where));
    }

    // The devices page: its header bar across the page, and the device plug-in's
    // tile with its icon and caption.
    const QRect header(110, 5, 1280, 40);
    QVERIFY2(countNear(shot, header, headerColor) > header.width() * header.height() * 8 / 10,
             qPrintable(QStringLiteral("no header bar across the page") + where));
    const QRect tile(125, 85, 210, 210);
    QVERIFY2(countNear(shot, tile, tileColor) > tile.width() * tile.height() / 2,
             qPrintable(QStringLiteral("no device tile") + where));
    QVERIFY2(countNear(shot, tile, headerColor, 40) > 500, qPrintable(QStringLiteral("the tile has no icon") + where));
    QVERIFY2(countNear(shot, tile, captionColor, 60) > 30,
             qPrintable(QStringLiteral("the tile has no caption") + where));

    // The page right of the menu is drawn: not the menu colour, not one flat fill
    // but text, lines and controls in several colours.
    const QRect page(menu.right() + 1, 0, shot.width() - menu.width(), shot.height());
    QVERIFY(!near(shot.pixel(700, 450), menuColor));
    const int pageColours = distinctColours(shot, page);
    QVERIFY2(pageColours >= 8, qPrintable(QStringLiteral("the page shows %1 colours only").arg(pageColours) + where));
    QVERIFY2(distinctColours(shot, shot.rect()) >= 12,
             qPrintable(QStringLiteral("the window is nearly blank") + where));

    // The stored language's catalogue was in place for the first frame: the
    // title is the English text, not its key "Paperline".
    QString title;
    findWindow(&title);
    QCOMPARE(title, QStringLiteral("QZ Paperline"));
}

QTEST_GUILESS_MAIN(tst_Screenshot)
#include "tst_Screenshot.moc"
