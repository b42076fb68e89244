// Draws the pictures of the plug-in's reports. Run at build time:
//   sparkel-picturegen <output folder>
// writes <folder>/<Name>.png for every face and sensor icon and
// <folder>/sparkel_pictures.qrc that lists them under the plug-in's Icons folder.
//   sparkel-picturegen --footer-base64
// prints the footer mark as base64 PNG, the text the default layout embeds.
#include "ReportPicturePainter.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: sparkel-picturegen <output folder> | --footer-base64\n";
        return 2;
    }
    const QString arg = QString::fromLocal8Bit(argv[1]);
    if (arg == QLatin1String("--footer-base64")) {
        QTextStream(stdout) << pngBytes(ReportPicturePainter::footerMark()).toBase64() << "\n";
        return 0;
    }
    if (!QDir().mkpath(arg)) {
        QTextStream(stderr) << "cannot create " << arg << "\n";
        return 1;
    }
    QString qrc = QStringLiteral("<RCC>\n    <qresource prefix=\"/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons\">\n");
    for (const QString &name : ReportPicturePainter::iconNames()) {
        const QString file = name + QStringLiteral(".png");
        if (!writeFile(arg + QLatin1Char('/') + file, pngBytes(ReportPicturePainter::icon(name)))) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
        qrc += QStringLiteral("        <file alias=\"%1\">%1</file>\n").arg(file);
    }
    qrc += QStringLiteral("    </qresource>\n</RCC>\n");
    return writeFile(arg + QStringLiteral("/sparkel_pictures.qrc"), qrc.toUtf8()) ? 0 : 1;
}
