#pragma once

#include <QByteArray>
#include <QFile>

#include <cctype>

// The number of pages of a PDF file as Qt writes it (page objects in plain
// text, one page tree): the page objects counted one by one, which must agree
// with the count the page tree states. -1 when the file cannot be read, holds
// no page tree or the two counts disagree.
inline int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    if (!content.startsWith("%PDF-"))
        return -1;
    int pages = 0;
    for (int at = content.indexOf("/Type /Page"); at >= 0; at = content.indexOf("/Type /Page", at + 1)) {
        const int next = at + int(qstrlen("/Type /Page"));
        if (next < content.size() && content.at(next) != 's')
            ++pages;
    }
    // The page tree's own dictionary: "/Type /Pages ... /Count N ... >>".
    const int tree = content.indexOf("/Type /Pages");
    const int end = tree < 0 ? -1 : content.indexOf(">>", tree);
    const int count = tree < 0 ? -1 : content.indexOf("/Count ", tree);
    if (count < 0 || end < count)
        return -1;
    int digits = count + int(qstrlen("/Count "));
    int stated = 0;
    for (; digits < end && std::isdigit(static_cast<unsigned char>(content.at(digits))); ++digits)
        stated = stated * 10 + (content.at(digits) - '0');
    return stated == pages ? pages : -1;
}
