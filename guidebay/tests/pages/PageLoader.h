/*
 * Test scaffolding for the help pages. PageLoader builds an engine with the help library's context
 * objects and creates pages from resources. InstalledTranslator scopes a translator to a block,
 * hrefs pulls link targets out of page HTML, and treeEntries runs a small QML reader over the help
 * structure and flattens it. Tests create one PageLoader, install the translators they need, then
 * load pages, so each creation looks its texts up under the translators installed at that moment.
 */
#pragma once

#include "TavoraEssentials.h"
#include "TavoraHelp.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QUrl>
#include <QVector>

#include <memory>

// Every help page with the folder it lives in; Edit_Content carries the text of Open_Reports.
inline QStringList helpPages()
{
    // The order here is the order of the data rows in the tests; tst_HelpPages checks its golden
    // table against this list's size.
    return {
        QStringLiteral("Editor/Editor_General"),
        QStringLiteral("Editor/Edit_CableRoute"),
        QStringLiteral("Editor/Add_Waypoints"),
        QStringLiteral("Editor/Add_Stations"),
        QStringLiteral("Editor/General_Navigation"),
        QStringLiteral("Cables/Edit_Cable"),
        QStringLiteral("Cables/Define_Sections"),
        QStringLiteral("Cables/View_and_Select_Cable"),
        QStringLiteral("Cables/Filter_cables"),
        QStringLiteral("Cables/Specify_Route"),
        QStringLiteral("Cables/Open_Cables"),
        QStringLiteral("Cables/Delete_Cable"),
        QStringLiteral("Cables/Access_Entry_Mask"),
        QStringLiteral("Cables/Select_connected_Cable"),
        QStringLiteral("Cables/Cables_to_Clipboard"),
        QStringLiteral("Cables/Enter_Cable_Data"),
        QStringLiteral("DataSources/Edit_remove_source"),
        QStringLiteral("DataSources/Types"),
        QStringLiteral("DataSources/Manage_Storage_Location"),
        QStringLiteral("DataSources/Import_export"),
        QStringLiteral("Reports/Delete_Reports"),
        QStringLiteral("Reports/Open_Reports"),
        QStringLiteral("Reports/Report_Wizard"),
        QStringLiteral("Reports/Report_Templates"),
        QStringLiteral("Reports/Edit_Content"),
        QStringLiteral("Measurements/Evaluate_Measurements"),
        QStringLiteral("Measurements/Create_Report"),
        QStringLiteral("Measurements/Assign_to_Cable"),
        QStringLiteral("Measurements/Filter_Measurements"),
        QStringLiteral("Measurements/Open_Measurements"),
        QStringLiteral("Settings/Access_Settings"),
        QStringLiteral("Settings/Map_Settings"),
        QStringLiteral("FirstSteps/FirstSteps"),
    };
}

// An engine as the program sets it up for the help: shared modules and icons,
// the help library's context objects.
class PageLoader
{
public:
    PageLoader()
    {
        TavoraEssentials::init();
        engine.addImportPath(QStringLiteral("qrc:/Modules"));
        // The TavoraHelp constructor makes the application folder the process's current folder,
        // which relative catalogue loads later depend on.
        help = std::make_unique<TavoraHelp>(engine.rootContext(), nullptr);
    }
    // Resets help explicitly so the help goes before the engine; as it is declared after engine,
    // member destruction order would also destroy it first.
    ~PageLoader() { help.reset(); }

    struct Page
    {
        QString helptext;
        QString rootId;
        QString error;
    };

    // Creates the page anew (its texts are looked up now) and reads its text.
    Page load(const QString &page)
    {
        Page result;
        // The page path maps to a resource URL; for example, "Editor/Add_Stations" becomes
        // qrc:/Editor/Add_Stations.qml.
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/") + page + QStringLiteral(".qml")));
        // The caller owns the created object, which is deleted on return. A null result means
        // compiling or creating failed, and errorString says why.
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            result.error = component.errorString();
            return result;
        }
        result.helptext = object->property("helptext").toString();
        // rootId is the id the root object has in its own context; it stays empty when the object
        // has no QML context.
        if (QQmlContext *context = qmlContext(object.get()))
            result.rootId = context->nameForObject(object.get());
        return result;
    }

    QQmlEngine engine;
    std::unique_ptr<TavoraHelp> help;
};

// Installs a translator for the lifetime of the guard.
class InstalledTranslator
{
public:
    explicit InstalledTranslator(QTranslator *translator)
        : translator(translator)
    {
        // Installed on construction and removed on destruction, so a failing QVERIFY that returns
        // early still restores the translator list.
        QCoreApplication::installTranslator(translator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(translator); }

private:
    QTranslator *translator;
};

// The href targets of a page's text, in order.
inline QStringList hrefs(const QString &text)
{
    QStringList targets;
    // Only anchors written exactly as <a href="..."> match. An <a> with no href, or with other
    // attributes, is not counted.
    static const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]*)\">"));
    auto it = anchor.globalMatch(text);
    while (it.hasNext())
        targets << it.next().captured(1);
    return targets;
}

// The help tree's entries in tree order: ID, title, category, source and level (0 head, 1 optional, 2 sub).
struct TreeEntry
{
    QString id;
    QString title;
    QString category;
    QString source;
    int level = 0;
};

inline QVector<TreeEntry> treeEntries(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    // The inline reader walks three levels: head items, their optionalItems, and those items'
    // subItems. text() turns undefined or null fields into empty strings.
    component.setData(R"(
import QtQuick 2.7
import "qrc:/helpstructure/" as HelpStructure
QtObject {
    property ListModel tree: HelpStructure.HelpStructureCable {}
    function text(value) { return value === undefined || value === null ? "" : String(value) }
    function entries() {
        var out = []
        for (var i = 0; i < tree.count; ++i) {
            var head = tree.get(i)
            out.push([text(head.ID), text(head.title), text(head.category), text(head.source), 0])
            for (var j = 0; head.optionalItems && j < head.optionalItems.count; ++j) {
                var item = head.optionalItems.get(j)
                out.push([text(item.ID), text(item.title), text(item.category), text(item.source), 1])
                for (var k = 0; item.subItems && k < item.subItems.count; ++k) {
                    var sub = item.subItems.get(k)
                    out.push([text(sub.ID), text(sub.title), text(sub.category), text(sub.source), 2])
                }
            }
        }
        return out
    }
})",
                      QUrl(QStringLiteral("qrc:/tree_reader.qml")));
    QVector<TreeEntry> result;
    std::unique_ptr<QObject> reader(component.create());
    // A reader that fails to compile gives an empty list; tst_HelpCatalogue checks for this.
    if (!reader)
        return result;
    QVariant list;
    // entries returns a JS array, which arrives as a QVariant list of five-field rows. value()
    // fills a short row with empty strings, or 0 for the level.
    QMetaObject::invokeMethod(reader.get(), "entries", Q_RETURN_ARG(QVariant, list));
    for (const QVariant &row : list.toList()) {
        const QVariantList fields = row.toList();
        result.append({fields.value(0).toString(), fields.value(1).toString(), fields.value(2).toString(),
                       fields.value(3).toString(), fields.value(4).toInt()});
    }
    return result;
}
