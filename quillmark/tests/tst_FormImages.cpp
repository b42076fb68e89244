// Pictures of image controls: loading a file into an image value (Base64 PNG)
// and showing a control's value through the image provider.
#include "FormFixture.h"

#include "decorator/entities/DetailNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/provider/FormularImageProvider.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace Report::Decorator;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;
using Report::Formular::Provider::FormularImageProvider;

namespace {
// Turns a stored image value back into a picture: Base64 text to bytes, read as PNG. The result is
// a null QImage when the bytes are not a readable PNG.
QImage decode(const QString &value)
{
    return QImage::fromData(QByteArray::fromBase64(value.toLatin1()), "PNG");
}
} // namespace

class tst_FormImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void scaling_data();
    void scaling();
    void pathForms_data();
    void pathForms();
    void unreadablePicture_data();
    void unreadablePicture();
    void valueIsStoredInTheControl();
    void providerFindsTheControl_data();
    void providerFindsTheControl();
    void providerGivesNullImages();

private:
    QTemporaryDir m_dir;
    QString m_picture; // 400 x 200
    // The process-wide FEManager instance. Its layout manager keeps state from one test to the
    // next, which is why init resets it.
    FEManager *m_fe = nullptr;
};

void tst_FormImages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With the temporary folder as the working folder, relative paths written during the tests
    // land in m_dir and go away with it.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_fe = FEManager::getInstance();
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    // The shared source picture for every loading test. Its 2:1 shape makes each scaled size easy
    // to check.
    QVERIFY(image.save(m_picture));
}

void tst_FormImages::init()
{
    // Each test starts with no layout, the PAGE area and no current detail.
    // valueIsStoredInTheControl depends on no detail being current at its first load.
    m_fe->layoutManager()->setLayout(nullptr);
    m_fe->layoutManager()->setArea(AreaState::PAGE);
    m_fe->layoutManager()->setCurrentDetail(QString());
    m_fe->layoutManager()->factory()->setLayout(nullptr);
}

void tst_FormImages::scaling_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");

    // Only the width is given, so the height follows the 2:1 ratio: 200 * 100 / 400 = 50.
    QTest::newRow("width only") << 100 << -1 << QSize(100, 50);
    QTest::newRow("height only") << -1 << 50 << QSize(100, 50);
    // Both sides are given, and the smaller scale wins: min(100/400, 100/200) = 0.25, giving 100 x
    // 50.
    QTest::newRow("fit keeps the aspect ratio") << 100 << 100 << QSize(100, 50);
    // min(1000/400, 100/200) = 0.5, giving 200 x 100. The height is what limits the size here.
    QTest::newRow("fit in a wide box") << 1000 << 100 << QSize(200, 100);
    // One side of 0 turns scaling off altogether, even though the other side is a usable 100.
    QTest::newRow("a zero leaves the size") << 100 << 0 << QSize(400, 200);
    QTest::newRow("both negative leave the size") << -1 << -1 << QSize(400, 200);
}

void tst_FormImages::scaling()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);

    // A null QUuid names no control, so the value is only returned.
    const QString value = m_fe->loadImageFromUrl(m_picture, width, height, QUuid());
    QVERIFY(!value.isEmpty());
    // Standard Base64 in one line: the value is saved as element text.
    QVERIFY(!value.contains(QLatin1Char('\n')));
    QVERIFY(!value.contains(QLatin1Char('\r')));
    // The decoded bytes must begin with the PNG file signature, so the value really is PNG and not
    // some other format.
    QCOMPARE(QByteArray::fromBase64(value.toLatin1()).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(decode(value).size(), expected);
}

void tst_FormImages::pathForms_data()
{
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("file URL") << true;
    QTest::newRow("plain path") << false;
}

void tst_FormImages::pathForms()
{
    QFETCH(bool, asUrl);
    // A file URL and a plain local path must both load the same picture: 40 wide gives 40 x 20.
    const QString path = asUrl ? QUrl::fromLocalFile(m_picture).toString() : m_picture;
    QCOMPARE(decode(m_fe->loadImageFromUrl(path, 40, -1, QUuid())).size(), QSize(40, 20));
}

void tst_FormImages::unreadablePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An empty byte row means no file is written, so the path points at a file that does not
    // exist.
    QTest::newRow("missing file") << QByteArray();
    // A file with the PNG signature but no image data after it. It passes any check of the header
    // but cannot be decoded.
    QTest::newRow("not a picture") << QByteArray("\x89PNG\r\n\x1a\n but nothing after");
}

void tst_FormImages::unreadablePicture()
{
    QFETCH(QByteArray, bytes);
    QString path = m_dir.filePath(QStringLiteral("missing.png"));
    if (!bytes.isEmpty()) {
        path = m_dir.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QSignalSpy failures(m_fe, &FEManager::imageLoadFailure);
    // ignoreMessage also makes the test fail if this warning is not printed, so the warning is
    // part of what is checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not load Image")));
    // A failed load gives an empty value and raises imageLoadFailure exactly once.
    QCOMPARE(m_fe->loadImageFromUrl(path, 10, 10, QUuid()), QString());
    QCOMPARE(failures.count(), 1);
}

void tst_FormImages::valueIsStoredInTheControl()
{
    const auto layout = FormFixture::read(
        FormFixture::layoutText({QStringLiteral("<image posX=\"0\" posY=\"0\" width=\"50\" height=\"50\"/>")}));
    m_fe->layoutManager()->setLayout(layout);
    // The only image control on the first detail page of the fixture layout.
    const auto control = FormFixture::control(*layout->details().front(), 0);

    // No current page: the value comes back and is not stored.
    QVERIFY(!m_fe->loadImageFromUrl(m_picture, 10, -1, control->uuid()).isEmpty());
    QVERIFY(control->value().isEmpty());

    // Once detail "p1" is current, the same load writes its value into the control with that uuid.
    m_fe->layoutManager()->setCurrentDetail(QStringLiteral("p1"));
    const QString value = m_fe->loadImageFromUrl(m_picture, 10, -1, control->uuid());
    QCOMPARE(control->value(), value);
}

void tst_FormImages::providerFindsTheControl_data()
{
    QTest::addColumn<QString>("form");
    // The provider must find the control whether its uuid comes in braces or with the braces
    // percent-encoded, in either letter case.
    QTest::newRow("braces") << QStringLiteral("{%1}");
    QTest::newRow("percent-encoded") << QStringLiteral("%7B%1%7D");
    QTest::newRow("percent-encoded, lower case") << QStringLiteral("%7b%1%7d");
}

void tst_FormImages::providerFindsTheControl()
{
    QFETCH(QString, form);
    const auto layout = FormFixture::read(
        FormFixture::layoutText({QStringLiteral("<image posX=\"0\" posY=\"0\" width=\"50\" height=\"50\"/>")}));
    m_fe->layoutManager()->setLayout(layout);
    m_fe->layoutManager()->setCurrentDetail(QStringLiteral("p1"));
    const auto control = FormFixture::control(*layout->details().front(), 0);
    // The value is set straight on the control. The provider reads it from there, and only for
    // controls of the current detail.
    control->setValue(m_fe->loadImageFromUrl(m_picture, 40, -1, QUuid()));

    const QString bare = control->uuid().toString(QUuid::WithoutBraces);
    const QString id = form.arg(bare);
    FormularImageProvider provider(nullptr);
    QSize size(-1, -1);
    const QImage image = provider.requestImage(id, &size, QSize(5, 5));
    // Stored size, whatever was requested.
    QCOMPARE(image.size(), QSize(40, 20));
}

void tst_FormImages::providerGivesNullImages()
{
    const auto layout = FormFixture::read(
        FormFixture::layoutText({QStringLiteral("<image posX=\"0\" posY=\"0\" width=\"50\" height=\"50\"/>"),
                                 QStringLiteral("<image posX=\"0\" posY=\"0\" width=\"50\" height=\"50\"/>")},
                                QStringLiteral("<image posX=\"0\" posY=\"0\" width=\"50\" height=\"5\"/>")));
    m_fe->layoutManager()->setLayout(layout);
    m_fe->layoutManager()->setCurrentDetail(QStringLiteral("p1"));
    const QString value = m_fe->loadImageFromUrl(m_picture, 40, -1, QUuid());
    // onPage1 keeps an empty value. Only onPage2 and inHeader get the picture.
    const auto onPage1 = FormFixture::control(*layout->details().at(0), 0);
    const auto onPage2 = FormFixture::control(*layout->details().at(1), 0);
    const auto inHeader = FormFixture::control(*layout->pageheader(), 0);
    onPage2->setValue(value);
    inHeader->setValue(value);

    FormularImageProvider provider(nullptr);
    QSize size;
    // Text that does not parse as a uuid, and the null uuid, both give a null image.
    QVERIFY(provider.requestImage(QStringLiteral("not a uuid"), &size, QSize()).isNull());
    QVERIFY(provider.requestImage(QUuid().toString(), &size, QSize()).isNull());
    // Empty value.
    QVERIFY(provider.requestImage(onPage1->uuid().toString(), &size, QSize()).isNull());
    // Another page than the current one, and a header control while the area is PAGE.
    QVERIFY(provider.requestImage(onPage2->uuid().toString(), &size, QSize()).isNull());
    QVERIFY(provider.requestImage(inHeader->uuid().toString(), &size, QSize()).isNull());
    // Once the area is HEADER, the header control counts as shown, and its value turns into a
    // picture.
    m_fe->layoutManager()->setArea(AreaState::HEADER);
    QVERIFY(!provider.requestImage(inHeader->uuid().toString(), &size, QSize()).isNull());
    // Bytes that are not a picture.
    inHeader->setValue(QStringLiteral("bm90IGEgcGljdHVyZQ=="));
    QVERIFY(provider.requestImage(inHeader->uuid().toString(), &size, QSize()).isNull());
}

QTEST_MAIN(tst_FormImages)
#include "tst_FormImages.moc"
