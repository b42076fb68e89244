/*
 * Fills a catalogue of placeholder tables keyed by category from an INI file: build reads four
 * fixed categories, each into its own name-to-token table, and catalogue returns the result.
 */
#include "formular/construction/PlaceholderBuilder.h"

#include <QSettings>

namespace Report::Formular::Construction {

namespace {
const QString systemCategory = QStringLiteral("System");
const QString orvexCategory = QStringLiteral("Orvex");
const QString cableCategory = QStringLiteral("Cable");
const QString sparkelCategory = QStringLiteral("Sparkel");
} // namespace

struct PlaceholderBuilder::Private
{
    // A Qt resource path by default; setFileName must come before build to read another file.
    QString fileName = QStringLiteral(":/placeholder.ini");
    PlaceholderCatalogue catalogue;
    // One table per category: repeated reads add to what earlier reads left.
    PlaceholderMap system;
    PlaceholderMap orvex;
    PlaceholderMap cable;
    PlaceholderMap sparkel;

    // Only the four names above, matched exactly and case-sensitively, have a table; any other
    // name gives null.
    PlaceholderMap *tableOf(const QString &category)
    {
        if (category == systemCategory)
            return &system;
        if (category == orvexCategory)
            return &orvex;
        if (category == cableCategory)
            return &cable;
        if (category == sparkelCategory)
            return &sparkel;
        return nullptr;
    }
};

PlaceholderBuilder::PlaceholderBuilder(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

PlaceholderBuilder::~PlaceholderBuilder() = default;

QString PlaceholderBuilder::fileName() const
{
    return d->fileName;
}

void PlaceholderBuilder::setFileName(const QString &fileName)
{
    d->fileName = fileName;
}

bool PlaceholderBuilder::readCategory(const QString &category)
{
    PlaceholderMap *table = d->tableOf(category);
    // An unknown category is refused before the file is opened and leaves the catalogue as it was.
    if (!table)
        return false;

    // A missing or unreadable file simply has no groups: the category stays empty.
    QSettings settings(d->fileName, QSettings::IniFormat);
    if (settings.childGroups().contains(category)) {
        settings.beginGroup(category);
        // Each subgroup of the category is one entry with placeholder and name keys.
        const QStringList entries = settings.childGroups();
        for (const QString &entry : entries) {
            settings.beginGroup(entry);
            const QString token = settings.value(QStringLiteral("placeholder")).toString();
            const QString name = settings.value(QStringLiteral("name")).toString();
            // A missing key yields an invalid QVariant, which converts to an empty string.
            table->insert(name, token);
            settings.endGroup();
        }
        settings.endGroup();
    }
    // Stored even when the file lacks the category, so each of the four gets an entry after build.
    d->catalogue.insert(category, *table);
    return true;
}

bool PlaceholderBuilder::build()
{
    // build returns true whatever the file held, even when it is missing.
    readCategory(systemCategory);
    readCategory(orvexCategory);
    readCategory(cableCategory);
    readCategory(sparkelCategory);
    return true;
}

PlaceholderCatalogue PlaceholderBuilder::catalogue() const
{
    return d->catalogue;
}

} // namespace Report::Formular::Construction
