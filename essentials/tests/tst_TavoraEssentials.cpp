/*
 * Checks the resources that TavoraEssentials::init registers: the icon bundle's counts and
 * required names, a pixel test that each icon is a real and distinct 64 by 64 picture, entries of
 * the English catalogue, and the QML modules. For the modules it reads each qmldir and then
 * creates a small inline component through a QML engine. initTestCase runs init before every other
 * slot, so each test reads resources that are already registered.
 */
#include "TavoraEssentials.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QTest>
#include <QTranslator>

class tst_TavoraEssentials : public QObject
{
    Q_OBJECT

    static QStringList resources(const QString &folder, const QString &suffix)
    {
        // QDirIterator runs without the Subdirectories flag, so ":/Icons" does not include the
        // Modes folder; sorting keeps the order stable.
        QStringList files;
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith(suffix))
                files << file;
        }
        files.sort();
        return files;
    }

private slots:
    void initTestCase()
    {
        // initTestCase runs before every other slot, so the resources are registered before any
        // test reads them.
        TavoraEssentials::init();
        TavoraEssentials::init(); // a second call changes nothing
    }

    void iconBundle()
    {
        const QStringList png = resources(QStringLiteral(":/Icons"), QStringLiteral(".png"));
        const QStringList svg = resources(QStringLiteral(":/Icons/Modes"), QStringLiteral(".svg"));
        // The counts are fixed, so adding or removing an icon means updating them here.
        QCOMPARE(png.size(), 186);
        QCOMPARE(svg.size(), 50);
        for (const char *name : {"Info", "Settings", "Galery", "Up_Arrow", "Folder", "Expand Arrow", "PDF 2",
                                 "High_Priority", "Collapse_Arrow", "USB_On"})
            QVERIFY2(QFile::exists(QStringLiteral(":/Icons/%1.png").arg(QLatin1String(name))), name);
        for (const char *name : {"tdr", "insulationmeasure", "prelocation", "test", "faultdeformation", "pinpointing",
                                 "diagram", "list", "Dummy"})
            QVERIFY2(QFile::exists(QStringLiteral(":/Icons/Modes/%1.svg").arg(QLatin1String(name))), name);
    }

    // Every icon is a picture of its own: not blank, not filled, not a copy of another.
    void iconsArePictograms()
    {
        QHash<QByteArray, QString> seen;
        const QStringList files = resources(QStringLiteral(":/Icons"), QStringLiteral(".png"))
                                  + resources(QStringLiteral(":/Icons/Modes"), QStringLiteral(".svg"));
        for (const QString &file : files) {
            QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file));
            QCOMPARE(image.size(), QSize(64, 64)); // the size the help pages show them at
            // Converted so that alpha reads the same way for PNG and SVG, and so that equal
            // pictures have equal bytes.
            image = image.convertToFormat(QImage::Format_ARGB32);
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 128;
            // A pixel counts as inked when its alpha is above 128; of 4096 pixels, from 123 to
            // 2867 must be inked (over 3%, under 70%).
            const double share = double(inked) / (image.width() * image.height());
            QVERIFY2(share > 0.03 && share < 0.7, qPrintable(QStringLiteral("%1: %2").arg(file).arg(share)));
            // The raw pixel bytes are the key, so two identical pictures collide and the failure
            // names the first file.
            const QByteArray key(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
            QVERIFY2(!seen.contains(key), qPrintable(file + QStringLiteral(" looks like ") + seen.value(key)));
            seen.insert(key, file);
        }
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("english");
        // Each row gives a context, a key and the text the English catalogue must return for them.
        QTest::newRow("locale") << "Common_10"
                                << "Locale"
                                << "en_GB";
        QTest::newRow("date format") << "Core::Utils::Types"
                                     << "DateFormat"
                                     << "yyyy-MM-dd";
        QTest::newRow("short date format") << "Core::Utils::Types"
                                           << "DateFormatShort"
                                           << "yyyy-M-d";
        QTest::newRow("credits") << "Common_10"
                                 << "IconsFrom"
                                 << "Icons from %1";
        QTest::newRow("file dialog") << "TouchFileDialog_11"
                                     << "PleaseInsertDrive"
                                     << "Please insert USB drive";
        QTest::newRow("shared button") << "Tavora"
                                       << "Cancel"
                                       << "Cancel";
        QTest::newRow("month") << "DatePicker_10"
                               << "Sep"
                               << "Sep";
    }

    void catalogue()
    {
        QFETCH(QString, context);
        QFETCH(QString, key);
        QFETCH(QString, english);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Language/English.qm")));
        // The comparison fails when the catalogue has no entry, because the returned text then
        // differs from the expected one.
        QCOMPARE(translator.translate(qPrintable(context), qPrintable(key)), english);
    }

    void modulesResolve()
    {
        for (const char *module : {"Definitions", "Controls", "Delegates", "Display", "Styles"}) {
            // Each qmldir's first line must name the module after its folder, for example "module
            // Norvane.Components.Controls".
            QFile qmldir(QStringLiteral(":/Modules/Norvane/Components/%1/qmldir").arg(QLatin1String(module)));
            QVERIFY2(qmldir.open(QIODevice::ReadOnly), module);
            QCOMPARE(qmldir.readLine().trimmed(), QByteArray("module Norvane.Components.") + module);
        }
        QQmlEngine engine;
        // With this import path, "Norvane.Components.Definitions" resolves to the folder of the
        // same name below qrc:/Modules.
        engine.addImportPath(QStringLiteral("qrc:/Modules"));
        QQmlComponent component(&engine);
        // The component reads Size.ToolBar and calls Path.icon; the expected values are 60 and a
        // qrc URL.
        component.setData(
            "import QtQml 2.15\nimport Norvane.Components.Definitions 1.0\n"
            "QtObject { property int toolBar: Size.ToolBar; property string icon: Path.icon(\"Folder\") }",
            QUrl(QStringLiteral("file:///probe.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("toolBar").toInt(), 60);
        const QString icon = object->property("icon").toString();
        QCOMPARE(icon, QStringLiteral("qrc:///Icons/Folder.png"));
        QVERIFY(!QImage(QUrl(icon).path().prepend(QLatin1Char(':'))).isNull());
    }
};

// QTEST_MAIN creates a GUI application, unlike the GUI-less test programs.
QTEST_MAIN(tst_TavoraEssentials)
#include "tst_TavoraEssentials.moc"
