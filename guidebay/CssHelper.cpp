/*
 * Reads the resource style sheet and splices it, inside a generated head, into HTML text in place
 * of each literal "<html>" tag.
 */
#include "CssHelper.h"

#include <QFile>

CssHelper::CssHelper(QObject *parent)
    : QObject(parent)
{
}

QString CssHelper::appentCss(const QString &text)
{
    QFile sheet(QStringLiteral(":/Style/style.css"));
    // If the sheet cannot be opened, the text comes back unchanged.
    if (!sheet.open(QIODevice::ReadOnly))
        return text;
    const QString css = QString::fromUtf8(sheet.readAll());
    const QString head = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html\"; "
                                        "charset=\"UTF-8\" /><style type=\"text/css\">")
                         + css + QStringLiteral("</style></head>");
    QString result = text;
    // The match is case-sensitive, so "<HTML>" is left alone.
    result.replace(QStringLiteral("<html>"), head, Qt::CaseSensitive);
    return result;
}
