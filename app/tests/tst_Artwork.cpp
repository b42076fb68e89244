/*
 * Checks that each compiled-in picture decodes with the expected format and size and is not blank.
 */
#include <QImage>
#include <QImageReader>
#include <QtTest>

// The pictures compiled into the program: the splash screen and the window icon.
class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
};

void tst_Artwork::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    QTest::newRow("splash screen") << QStringLiteral(":/Splashscreen.png") << QByteArray("png") << QSize(820, 463);
    QTest::newRow("window icon") << QStringLiteral(":/QZV_JW.ico") << QByteArray("ico") << QSize(48, 48);
}

void tst_Artwork::picture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    // The reader reports at most one picture, so the single size check covers everything the file
    // holds.
    QCOMPARE(reader.imageCount() <= 1, true);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    // Drawn, not blank: the picture holds several clearly different colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y) & 0xF0F0F0F0u);
    QVERIFY2(colours.size() >= 4, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
}

QTEST_GUILESS_MAIN(tst_Artwork)
#include "tst_Artwork.moc"
