// Draws the help pictures. Run at build time:
//   guidebay-helppictures <output folder>
// writes <folder>/<name>.png for every picture of the help pages and
// <folder>/helppictures.qrc, which lists them under /helpcontent/helppicture.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include "HelpPictures.h"

int main(int argc, char *argv[])
{
    // QPainter needs a gui application object before it can draw text into the images.
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage, 1 means a file could not be drawn or written, 0 means every
    // picture and the list were written.
    if (argc < 2) {
        QTextStream(stderr) << "usage: guidebay-helppictures <output folder>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        QTextStream(stderr) << "cannot create " << out << "\n";
        return 1;
    }

    QByteArray qrc("<RCC>\n    <qresource prefix=\"/helpcontent/helppicture\">\n");
    for (const HelpPictures::Picture &picture : HelpPictures::pictures()) {
        const QImage image = HelpPictures::draw(picture.name);
        const QString file = picture.name + QStringLiteral(".png");
        QSaveFile target(out + QLatin1Char('/') + file);
        // Short-circuit order means a null image is never written. QSaveFile writes to a temporary
        // file that commit renames, so a failure leaves no half-written png, though pictures
        // written before it stay.
        if (image.isNull() || !target.open(QIODevice::WriteOnly) || !image.save(&target, "PNG") || !target.commit()) {
            QTextStream(stderr) << "cannot draw or write " << file << "\n";
            return 1;
        }
        qrc += "        <file>" + file.toUtf8() + "</file>\n";
    }
    qrc += "    </qresource>\n</RCC>\n";

    // The qrc list is written only after every picture succeeded.
    QSaveFile list(out + QStringLiteral("/helppictures.qrc"));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) < 0 || !list.commit()) {
        QTextStream(stderr) << "cannot write helppictures.qrc\n";
        return 1;
    }
    return 0;
}
