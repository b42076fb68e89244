// Writes the sample measurement folders of examples/: a background-noise folder,
// two test-object folders with measure files, phase-resolved data files and a
// picture, and an instrument configuration file for the about page.
// Usage: sparkel-make-examples <folder>

#include "support/SampleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

const char configuration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<NewDataSet>\n  <Configuration>\n    <hash>5f2c9a</hash>\n"
    "    <SYSTEM>\n      <scheme>1</scheme>\n      <brightness>80</brightness>\n      <language>0</language>\n"
    "      <shutdown>30</shutdown>\n      <frequency>50</frequency>\n      <temperatureunit>C</temperatureunit>\n"
    "    </SYSTEM>\n"
    "    <INFO>\n      <sn>PD-0815</sn>\n      <recalib>2027-06-30</recalib>\n      <version>3.2.1</version>\n"
    "    </INFO>\n  </Configuration>\n</NewDataSet>\n";

} // namespace

int main(int argc, char **argv)
{
    // QImage and QPainter draw the pictures; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: sparkel-make-examples <folder>\n";
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    bool ok = SampleFolders::writeFolder(out + "/background-noise", {"tev", "hfct", "flex"}, -62, 2)
              && SampleFolders::writeFolder(out + "/test-object-1", {"tev", "hfct", "flex", "int"}, -28, 14)
              && SampleFolders::writePicture(out + "/test-object-1/termination.png", QColor("#e17055"))
              && SampleFolders::writeFolder(out + "/test-object-2", {"tev", "lrhr", "cp", "para"}, -18, 24)
              && SampleFolders::writePicture(out + "/test-object-2/cable-joint.png", QColor("#0984e3"))
              && Fixtures::writeFile(out + "/Configuration.xml", configuration);
    if (!ok) {
        err << "Could not write the sample folders under " << out << "\n";
        return 1;
    }
    return 0;
}
