// Small generated layouts and helpers shared by the form engine tests.
#pragma once

#include "decorator/construction/LayoutFactory.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/LayoutNode.h"

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace FormFixture {

// An A4 form with 20 mm margins, a 30 mm header, a 20 mm footer and one page
// per body text: page n has data source "pn" and, when the text is not empty,
// one control. Bodies are inserted verbatim into the page's items.
inline QString layoutText(const QStringList &bodies, const QString &header = QString(),
                          const QString &footer = QString(), bool withDataSources = true)
{
    QString pages;
    QString sources;
    for (int i = 0; i < bodies.size(); ++i) {
        const QString name = QStringLiteral("p%1").arg(i + 1);
        pages +=
            QStringLiteral("<page datasource=\"%1\" height=\"227\"><items>%2</items></page>").arg(name, bodies.at(i));
        sources += QStringLiteral("<datasource id=\"%1\" type=\"custom\" source=\"static\">%1</datasource>").arg(name);
    }
    return QStringLiteral("<Quenlo version=\"1.0.0\" name=\"fixture\" type=\"report\">"
                          "<options><pagesize width=\"210\" height=\"297\">A4</pagesize>"
                          "<topmargin>20</topmargin><bottommargin>20</bottommargin>"
                          "<leftmargin>20</leftmargin><rightmargin>20</rightmargin></options>"
                          "<datasources>%1</datasources>"
                          "<header height=\"30\">%2</header><footer height=\"20\">%3</footer>"
                          "<pages>%4</pages></Quenlo>")
        .arg(withDataSources ? sources : QString(), header, footer, pages);
}

inline std::shared_ptr<Report::Decorator::Entities::LayoutNode> read(const QString &text)
{
    Report::Decorator::Construction::LayoutReader reader;
    reader.setForCustom(true);
    return reader.readString(text);
}

inline std::shared_ptr<Report::Decorator::Entities::ControlItem>
control(const Report::Decorator::Entities::Interfaces::IChildItems &band, int i)
{
    return std::dynamic_pointer_cast<Report::Decorator::Entities::ControlItem>(band.childs().at(size_t(i)));
}

// A shown, activated window: the engine takes its screen density from the
// focus window in the screen states.
inline bool focusWindow(QWindow &window)
{
    window.resize(200, 200);
    window.show();
    window.requestActivate();
    return QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 5000);
}

} // namespace FormFixture
