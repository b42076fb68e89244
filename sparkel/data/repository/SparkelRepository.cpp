/*
 * Keeps four lists of user-entered texts, each both in memory and in a per-user INI settings file
 * under its own group, with one child group per text that holds the text as its Name value.
 * Instance() builds the single shared repository on first use under a mutex, and its constructor
 * opens the settings and loads every list once. Each Add and Remove call changes the in-memory
 * list and the settings together, and emits that list's changed signal only when something really
 * changed. The getters return the in-memory lists.
 */
#include "SparkelRepository.h"

#include <QSettings>

#include <mutex>

namespace Sparkel::Repositories {

namespace {

// Guards the creation of the shared instance, so that concurrent first calls to Instance() build
// only one repository.
std::mutex instanceMutex;
std::shared_ptr<SparkelRepository> instance;

// The settings store reads "/" and "\" in a key as group separators. Entry texts
// are typed by the user, so the group key escapes them (and "%", the escape
// character itself); the text is kept unchanged in the entry's Name value.
QString groupKey(QString const &text)
{
    // Each character is escaped on its own, so the mapping can be reversed and two texts never
    // share a key: "50%/20" becomes "50%25%2F20", and a text that already reads "%2F" becomes
    // "%252F".
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%'))
            key += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            key += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            key += QLatin1String("%5C");
        else
            key += c;
    }
    return key;
}

const QString nameKey = QStringLiteral("Name");

// One remembered list: its entries and the settings group that stores them.
struct Entries
{
    QString group;
    QStringList texts;
};

} // namespace

struct SparkelRepository::Private
{
    Entries switchgearTypes{QStringLiteral("SwitchgearTypes"), {}};
    Entries terminations{QStringLiteral("Terminations"), {}};
    Entries cables{QStringLiteral("Cables"), {}};
    Entries testObjectTypes{QStringLiteral("TestObjectTypes"), {}};
    const QString organisation = QStringLiteral("Norvane");
    const QString application = QStringLiteral("SparkelPlugin");
    std::unique_ptr<QSettings> settings;

    // False when nothing changed.
    bool add(Entries &entries, QString const &text)
    {
        // Empty texts and exact, case-sensitive duplicates are refused, so the list holds each
        // text once.
        if (text.isEmpty() || entries.texts.contains(text))
            return false;
        // For the text "A/B" in cables, the key is "Cables/A%2FB/Name" and its value is "A/B".
        settings->setValue(entries.group + QLatin1Char('/') + groupKey(text) + QLatin1Char('/') + nameKey, text);
        entries.texts.append(text);
        return true;
    }

    bool remove(Entries &entries, QString const &text)
    {
        if (!entries.texts.contains(text))
            return false;
        // Drops the text from memory first, so a text that is missing from the settings still
        // counts as removed and its signal is emitted.
        entries.texts.removeAll(text);
        if (settings->childGroups().contains(entries.group)) {
            settings->beginGroup(entries.group);
            // These are the stored keys in their escaped form, not the texts.
            const QStringList stored = settings->childGroups();
            // An empty key would name the whole group: never remove by it.
            const QString key = groupKey(text);
            if (!key.isEmpty() && stored.contains(key))
                settings->remove(key);
            // Stores written before the escaping keep a text with "%" as its key
            // unchanged; the entry's own Name confirms that the group is this text's.
            if (key != text && stored.contains(text) && settings->value(text + QLatin1Char('/') + nameKey) == text)
                settings->remove(text);
            // Closes the group so that later keys are read from the top level again.
            settings->endGroup();
        }
        return true;
    }

    void load(Entries &entries)
    {
        // A list that was never saved stays empty.
        if (!settings->childGroups().contains(entries.group))
            return;
        settings->beginGroup(entries.group);
        for (const QString &child : settings->childGroups()) {
            settings->beginGroup(child);
            // The text comes from the Name value, so escaped keys never need decoding; a child
            // without Name gives an empty entry.
            entries.texts.append(settings->value(nameKey).toString());
            settings->endGroup();
        }
        settings->endGroup();
    }
};

std::shared_ptr<SparkelRepository> SparkelRepository::Instance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    // new is used because make_shared can't reach the private constructor; every later call
    // returns the same shared object.
    if (!instance)
        instance.reset(new SparkelRepository());
    return instance;
}

SparkelRepository::SparkelRepository(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // The INI file is per user and is named from the organisation and application strings.
    d->settings =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, d->organisation, d->application);
    // Must run after the settings exist, since Private::load reads through them.
    load();
}

SparkelRepository::~SparkelRepository() = default;

void SparkelRepository::load()
{
    d->load(d->switchgearTypes);
    d->load(d->terminations);
    d->load(d->cables);
    d->load(d->testObjectTypes);
}

// Each Add method emits its own list's signal only when add() reports a change.
void SparkelRepository::AddSwitchgear(QString const &text)
{
    if (d->add(d->switchgearTypes, text))
        emit switchgearsChanged();
}

void SparkelRepository::AddTermination(QString const &text)
{
    if (d->add(d->terminations, text))
        emit terminationschanged();
}

void SparkelRepository::AddCables(QString const &text)
{
    if (d->add(d->cables, text))
        emit cablesChanged();
}

void SparkelRepository::AddTestObjectType(QString const &text)
{
    if (d->add(d->testObjectTypes, text))
        emit testObjectsChanged();
}

// Each Remove method emits only when the text was in the list.
void SparkelRepository::RemoveSwitchgear(QString const &text)
{
    if (d->remove(d->switchgearTypes, text))
        emit switchgearsChanged();
}

void SparkelRepository::RemoveTermination(QString const &text)
{
    if (d->remove(d->terminations, text))
        emit terminationschanged();
}

void SparkelRepository::RemoveCable(QString const &text)
{
    if (d->remove(d->cables, text))
        emit cablesChanged();
}

void SparkelRepository::RemoveTestObject(QString const &text)
{
    if (d->remove(d->testObjectTypes, text))
        emit testObjectsChanged();
}

// Each getter returns the list by value, so later changes are not seen through a list already
// returned.
QStringList SparkelRepository::SwitchgearTypes() const
{
    return d->switchgearTypes.texts;
}
QStringList SparkelRepository::Terminations() const
{
    return d->terminations.texts;
}
QStringList SparkelRepository::Cables() const
{
    return d->cables.texts;
}
QStringList SparkelRepository::TestObjectTypes() const
{
    return d->testObjectTypes.texts;
}

} // namespace Sparkel::Repositories
