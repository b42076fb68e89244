// Writes the program's splash picture and window icon into a folder, with the
// resource list that compiles them into the program; with --english-flag, writes
// the flag picture of the languages folder instead.

#include "ArtworkPainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // QPainter text drawing in drawFitted needs fonts, which in turn need a QGuiApplication even
    // though no window is shown.
    QGuiApplication app(argc, argv);
    // The flag mode is checked first, so its three arguments never reach the two-argument usage
    // check below.
    if (argc == 3 && qstrcmp(argv[1], "--english-flag") == 0) {
        const QString flagFile = QString::fromLocal8Bit(argv[2]);
        // 60 x 30 gives the 2:1 shape that tst_ProgramFolder::displayNameAndFlag requires.
        if (!ArtworkPainter::englishFlag(QSize(60, 30)).save(flagFile, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder> | --english-flag <png file>\n", argv[0]);
        // Exit code 2 means wrong arguments; 1 means a file or folder could not be written.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the output folder with its parents, and also succeeds when it already
    // exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const QString splashFile = out.filePath(QStringLiteral("Splashscreen.png"));
    const QString iconFile = out.filePath(QStringLiteral("QZV_JW.ico"));
    if (!ArtworkPainter::splash(QSize(820, 463)).save(splashFile, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(splashFile));
        return 1;
    }
    // Writing ico needs Qt's ico image plugin; if it is absent, write fails and errorString says
    // why.
    QImageWriter iconWriter(iconFile, "ico");
    if (!iconWriter.write(ArtworkPainter::icon(48))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(iconFile), qPrintable(iconWriter.errorString()));
        return 1;
    }

    QFile qrc(out.filePath(QStringLiteral("paperline_artwork.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    // The aliases fix the resource names at the root prefix, whatever folder the files were
    // written to.
    QTextStream(&qrc) << "<RCC>\n    <qresource prefix=\"/\">\n"
                      << "        <file alias=\"Splashscreen.png\">" << splashFile << "</file>\n"
                      << "        <file alias=\"QZV_JW.ico\">" << iconFile << "</file>\n"
                      << "    </qresource>\n</RCC>\n";
    return 0;
}
