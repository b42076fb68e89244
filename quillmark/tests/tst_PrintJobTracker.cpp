// How the print tests tell a printed page from a blank one: a queue whose filter
// cannot read a job turns it into blank pages and reports success, so a test that
// counted pages alone would pass.
#include "support/PrintJobTracker.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

class tst_PrintJobTracker : public QObject
{
    Q_OBJECT

private slots:
    void blankPages_data();
    void blankPages();
    void unreadableFile();

private:
    QTemporaryDir m_dir;
};

namespace {

// A PDF of A4 pages, each blank, a line of text or a small mark, as `pages` says.
QString writePdf(const QString &path, const QStringList &pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        if (pages.at(i) == QLatin1String("text")) {
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
            painter.drawText(QPointF(300, 300), QStringLiteral("Inspection report, page %1").arg(i + 1));
        } else if (pages.at(i) == QLatin1String("mark")) {
            // A small black square of about 3 mm in a corner.
            painter.fillRect(QRect(2000, 3000, 36, 36), Qt::black);
        }
    }
    painter.end();
    return path;
}

} // namespace

void tst_PrintJobTracker::blankPages_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QList<int>>("blank");

    QTest::newRow("one page of text") << QStringList{"text"} << QList<int>{};
    QTest::newRow("one blank page") << QStringList{"blank"} << QList<int>{1};
    QTest::newRow("a blank page between two") << QStringList{"text", "blank", "mark"} << QList<int>{2};
    QTest::newRow("every page blank") << QStringList{"blank", "blank", "blank"} << QList<int>{1, 2, 3};
    QStringList many;
    for (int i = 0; i < 11; ++i)
        many << (i == 9 ? QStringLiteral("blank") : QStringLiteral("text"));
    // Page numbers of two digits: the pages keep their order.
    QTest::newRow("the tenth of eleven blank") << many << QList<int>{10};
}

void tst_PrintJobTracker::blankPages()
{
    QFETCH(QStringList, pages);
    QFETCH(QList<int>, blank);
    const QString path = writePdf(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf"), pages);
    QString failure;
    QCOMPARE(PrintJobTracker::blankPages(path, &failure), blank);
    QCOMPARE(failure, QString());
}

void tst_PrintJobTracker::unreadableFile()
{
    const QString path = m_dir.filePath(QStringLiteral("not-a.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no PDF here\n");
    file.close();
    QString failure;
    QCOMPARE(PrintJobTracker::blankPages(path, &failure), QList<int>{});
    QVERIFY2(failure.contains(path), qPrintable(failure));
}

QTEST_MAIN(tst_PrintJobTracker)
#include "tst_PrintJobTracker.moc"
