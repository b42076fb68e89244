/*
 * Builds, as a single XML string, the report layout the output tests and the benchmark read: one
 * static datasource and one page per sheet, a shared header text, and a footer field with the page
 * token. lineText gives both this layout and the bare painter the same strings, so their outputs
 * can be compared.
 */
#pragma once

// Generated layout files for the output tests and the benchmark.

#include <QString>

namespace LayoutFixture {

constexpr const char *headerText = "Station Report";

inline QString lineText(int page, int line)
{
    return QStringLiteral("Sheet %1 line %2").arg(page).arg(line);
}

// A layout of `pages` A4 pages (margins 20 mm): a header text, a footer field
// keyed with the page token "{SPT}", and `lines` texts per page, 5 mm apart.
inline QString layoutText(int pages, int lines = 1)
{
    QString sources;
    QString details;
    // Line ids count upward from 16, padded to 12 hex digits, so they stay clear of the fixed
    // header id ...0001 and footer id ...0002. The first line gets ...000000000010.
    int id = 16;
    for (int page = 1; page <= pages; ++page) {
        sources += QStringLiteral("<datasource id=\"ds%1\" type=\"custom\" openRole=\"begin\" "
                                  "source=\"static\">ds%1</datasource>")
                       .arg(page);
        QString items;
        for (int line = 1; line <= lines; ++line) {
            items += QStringLiteral("<text id=\"{00000000-0000-0000-0000-%1}\" borderWidth=\"0\" posX=\"0\" "
                                    "posY=\"%2\" width=\"170\" height=\"5\" fontName=\"Arial\" "
                                    "fontSize=\"10\">%3</text>")
                         .arg(id++, 12, 16, QLatin1Char('0'))
                         .arg(5 * (line - 1))
                         .arg(lineText(page, line));
        }
        details += QStringLiteral("<page datasource=\"ds%1\" autoHeight=\"true\" height=\"227\"><items>%2"
                                  "</items></page>")
                       .arg(page)
                       .arg(items);
    }
    // The multi-argument arg fills %1, %2 and %3 in a single pass, so text already inserted is not
    // scanned again for placeholders.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<Quenlo version=\"1.0.0\" name=\"Generated\" type=\"report\"><options>"
               "<orientation>portrait</orientation><pagesize width=\"210\" height=\"297\">A4</pagesize>"
               "<topmargin>20</topmargin><bottommargin>20</bottommargin><leftmargin>20</leftmargin>"
               "<rightmargin>20</rightmargin><fontname>Arial</fontname><fontsize>11</fontsize></options>"
               "<datasources>%1</datasources>"
               "<header autoHeight=\"true\" height=\"30\" width=\"170\">"
               "<text id=\"{00000000-0000-0000-0000-000000000001}\" borderWidth=\"0\" posX=\"0\" posY=\"5\" "
               "width=\"120\" height=\"10\" fontName=\"Arial\" fontSize=\"12\">%3</text></header>"
               "<footer autoHeight=\"true\" height=\"20\">"
               "<field id=\"{00000000-0000-0000-0000-000000000002}\" key=\"{SPT}\" borderWidth=\"0\" posX=\"130\" "
               "posY=\"5\" width=\"40\" height=\"8\" alignment=\"34\" fontName=\"Arial\" fontSize=\"12\">{SPT}</field>"
               "</footer><pages>%2</pages></Quenlo>\n")
        .arg(sources, details, QString::fromLatin1(headerText));
}

} // namespace LayoutFixture
