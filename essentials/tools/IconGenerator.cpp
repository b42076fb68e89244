// Draws the shared icon set. Run at build time:
//   essentials-icongen <output folder>
// writes <folder>/<Name>.png, <folder>/Modes/<name>.svg and <folder>/essentials_icons.qrc.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include "IconPainter.h"

// Renders every named drawing from IconPainter into a transparent PNG, writes an SVG for each
// built-in mode category and each name in the mode list file under Modes, and then writes a Qt
// resource file that lists every written file under the /Icons prefix. The PNGs come first in
// entries, followed by the SVGs. Any failure stops the run with exit code 1, and a missing folder
// argument gives 2.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: essentials-icongen <output folder>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out + QStringLiteral("/Modes"))) {
        QTextStream(stderr) << "cannot create " << out << "\n";
        return 1;
    }

    QStringList entries;
    for (const QString &name : IconPainter::pngNames()) {
        QImage image(IconPainter::Size, IconPainter::Size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter lives only in this block, so it has finished with the image before save
            // reads it.
            QPainter painter(&image);
            IconPainter::paint(name, painter);
        }
        const QString file = name + QStringLiteral(".png");
        if (!image.save(out + QLatin1Char('/') + file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
        entries << file;
    }

    // MODE_ICON_LIST is a compile-time string literal naming the file of extra mode names, one per
    // line.
    QFile modeList(QStringLiteral(MODE_ICON_LIST));
    if (!modeList.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cannot read " << modeList.fileName() << "\n";
        return 1;
    }
    QStringList modes = IconPainter::modeCategoryNames();
    // Lines are trimmed and blank ones skipped. A name that repeats, or that repeats a category,
    // is written again and listed twice.
    for (const QByteArray &line : modeList.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            modes << QString::fromUtf8(line.trimmed());
    }
    for (const QString &mode : qAsConst(modes)) {
        const QString file = QStringLiteral("Modes/") + mode + QStringLiteral(".svg");
        QSaveFile svg(out + QLatin1Char('/') + file);
        if (!svg.open(QIODevice::WriteOnly) || svg.write(IconPainter::modeSvg(mode)) < 0 || !svg.commit()) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
        entries << file;
    }

    QSaveFile qrc(out + QStringLiteral("/essentials_icons.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream stream(&qrc);
    stream.setCodec("UTF-8");
    stream << "<RCC>\n    <qresource prefix=\"/Icons\">\n";
    // Each alias equals its relative path, so a file is reached as :/Icons/ followed by the entry.
    for (const QString &entry : qAsConst(entries))
        stream << "        <file alias=\"" << entry.toHtmlEscaped() << "\">" << entry.toHtmlEscaped() << "</file>\n";
    stream << "    </qresource>\n</RCC>\n";
    // The stream buffers its text, so it must be flushed before commit moves the file into place.
    stream.flush();
    return qrc.commit() ? 0 : 1;
}
