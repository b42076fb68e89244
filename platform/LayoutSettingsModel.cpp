/*
 * Manages a folder of report forms stored as "<uuid>.xml", and the single form this model has put
 * into the shared LayoutManager. refresh rebuilds the sorted list from files whose names are
 * canonical uuids, taking each name from the root element. newLayout and openLayout put a document
 * into the engine and keep only a weak reference to it in opened. saveLayout writes only while the
 * engine still holds that document, and the layoutChanged connection keeps held up to date. Each
 * open, save and delete sets message, which is empty on success.
 */
#include "LayoutSettingsModel.h"

#include "PlatformLog.h"
#include "PropertyChange.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/LayoutNode.h"
#include "formular/manager/LayoutManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>

namespace QZV {
namespace Platform {

using Report::Decorator::Entities::LayoutNode;
using Report::Formular::Manager::LayoutManager;

namespace {

const QString fileSuffix = QStringLiteral(".xml");

// The canonical text of a uuid, or "" for anything else (paths, names, "..").
QString canonicalUuid(const QString &text)
{
    // Braced and bare forms give the same lowercase text without braces; unparsable text gives a
    // null uuid, and so an empty result.
    const QUuid uuid(text.trimmed());
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces);
}

struct StoredForm
{
    QString name;
    bool complete = false;
};

// Reads the form's name and whether the file is a whole, well-formed layout.
StoredForm inspect(const QString &path)
{
    StoredForm form;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return form;
    QXmlStreamReader xml(&file);
    // A file whose first element is not the expected root gives an empty name and complete false.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Quenlo"))
        return form;
    form.name = xml.attributes().value(QStringLiteral("name")).toString();
    // Reading to the end without building anything brings any XML error into hasError, so a cut
    // file reports complete false but keeps the name read from its root.
    while (!xml.atEnd())
        xml.readNext();
    form.complete = !xml.hasError();
    return form;
}

} // namespace

struct LayoutSettingsModel::Private
{
    QString folder;
    QString uuid;
    QString name;
    bool isNew = true;
    QString message;
    QVariantList layouts;
    // The document this model put into the engine; saving stores only it.
    std::weak_ptr<LayoutNode> opened;
    bool damaged = false;
    bool held = false;
};

LayoutSettingsModel::LayoutSettingsModel(const QString &folder, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->folder = folder.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                       .filePath(QStringLiteral("layouts"))
                                 : folder;
    // The model has a current uuid from the start, with isNew true, before any form is opened.
    d->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    refresh();
    // Connecting to layoutChanged lets held fall to false when another user of the engine puts in
    // its own document.
    connect(LayoutManager::getInstance(), &LayoutManager::layoutChanged, this, &LayoutSettingsModel::updateHeld);
}

LayoutSettingsModel::~LayoutSettingsModel() = default;

QString LayoutSettingsModel::uuid() const
{
    return d->uuid;
}
QString LayoutSettingsModel::name() const
{
    return d->name;
}
bool LayoutSettingsModel::isNew() const
{
    return d->isNew;
}
QString LayoutSettingsModel::message() const
{
    return d->message;
}
QString LayoutSettingsModel::folder() const
{
    return d->folder;
}
bool LayoutSettingsModel::damaged() const
{
    return d->damaged;
}
bool LayoutSettingsModel::held() const
{
    return d->held;
}
QVariantList LayoutSettingsModel::layouts() const
{
    return d->layouts;
}

void LayoutSettingsModel::setName(const QString &name)
{
    Utils::assignAndNotify(this, &LayoutSettingsModel::nameChanged, d->name, name);
}

QString LayoutSettingsModel::filePath(const QString &uuid) const
{
    const QString canonical = canonicalUuid(uuid);
    return canonical.isEmpty() ? QString() : QDir(d->folder).filePath(canonical + fileSuffix);
}

void LayoutSettingsModel::setMessage(const QString &key)
{
    Utils::assignAndNotify(this, &LayoutSettingsModel::messageChanged, d->message, key);
}

void LayoutSettingsModel::setCurrent(const QString &uuid, const QString &name, bool isNew)
{
    if (d->uuid != uuid) {
        d->uuid = uuid;
        emit uuidChanged();
    }
    setName(name);
    if (d->isNew != isNew) {
        d->isNew = isNew;
        emit isNewChanged();
    }
}

void LayoutSettingsModel::setDamaged(bool damaged)
{
    Utils::assignAndNotify(this, &LayoutSettingsModel::damagedChanged, d->damaged, damaged);
}

void LayoutSettingsModel::updateHeld()
{
    const auto opened = d->opened.lock();
    // held is true only while the remembered document is still alive and is still the engine's
    // current layout.
    const bool held = opened && LayoutManager::getInstance()->layout() == opened;
    Utils::assignAndNotify(this, &LayoutSettingsModel::heldChanged, d->held, held);
}

// A uuid that names no stored form yet.
QString LayoutSettingsModel::unusedUuid() const
{
    QString uuid;
    do
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    while (QFileInfo::exists(filePath(uuid)));
    return uuid;
}

void LayoutSettingsModel::refresh()
{
    struct Entry
    {
        QString uuid;
        QString name;
    };
    std::vector<Entry> entries;
    const QDir dir(d->folder);
    const auto files = dir.entryInfoList({QStringLiteral("*") + fileSuffix}, QDir::Files | QDir::Readable);
    for (const QFileInfo &info : files) {
        const QString uuid = canonicalUuid(info.completeBaseName());
        // Only files the store itself names ("<uuid>.xml").
        if (uuid.isEmpty() || uuid + fileSuffix != info.fileName())
            continue;
        entries.push_back({uuid, inspect(info.filePath()).name});
    }
    // Ties on a repeated or empty name fall back to the uuid, so the order stays the same from one
    // refresh to the next.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.uuid < b.uuid;
    });
    QVariantList list;
    for (const Entry &entry : entries)
        list.append(QVariantMap{{QStringLiteral("uuid"), entry.uuid}, {QStringLiteral("name"), entry.name}});
    // The signal fires only when the list differs, so an unchanged refresh does not make the pages
    // re-read it.
    if (list != d->layouts) {
        d->layouts = list;
        emit layoutsChanged();
    }
}

void LayoutSettingsModel::newLayout()
{
    auto *manager = LayoutManager::getInstance();
    manager->newLayout();
    // The new document becomes the one this model holds, so a later saveLayout accepts it.
    d->opened = manager->layout();
    updateHeld();
    setDamaged(false);
    setMessage(QString());
    setCurrent(QUuid::createUuid().toString(QUuid::WithoutBraces), QString(), true);
}

bool LayoutSettingsModel::openLayout(const QString &uuid)
{
    const QString path = filePath(uuid);
    auto *manager = LayoutManager::getInstance();
    if (path.isEmpty()) {
        // No stored form can be meant: start a new one rather than edit a stale one.
        newLayout();
        setMessage(QStringLiteral("LayoutNotFound"));
        return false;
    }
    const StoredForm stored = inspect(path);
    manager->readLayout(path);
    d->opened = manager->layout();
    updateHeld();
    // The name the engine read (a damaged file keeps what was read of it).
    const auto layout = manager->layout();
    const QString name = stored.complete && layout ? layout->name() : stored.name;
    setCurrent(canonicalUuid(uuid), name, false);
    // A missing file still leaves the engine's document and the requested uuid current, but it is
    // not marked damaged.
    if (!QFileInfo::exists(path)) {
        setDamaged(false);
        setMessage(QStringLiteral("LayoutNotFound"));
        return false;
    }
    setDamaged(!stored.complete);
    if (!stored.complete) {
        qCWarning(lcPlatform) << "The stored form" << path << "is damaged";
        setMessage(QStringLiteral("LayoutDamaged"));
        return false;
    }
    setMessage(QString());
    return true;
}

bool LayoutSettingsModel::saveLayout(const QString &uuid)
{
    const QString path = filePath(uuid);
    auto *manager = LayoutManager::getInstance();
    const auto opened = d->opened.lock();
    // The engine is shared with the report preview: store only the form opened
    // here, never whatever another screen left in the engine.
    if (path.isEmpty() || canonicalUuid(uuid) != d->uuid || !opened || manager->layout() != opened) {
        qCWarning(lcPlatform) << "Not saving the form" << uuid << ": the editor no longer holds it";
        setMessage(QStringLiteral("LayoutNotHeld"));
        return false;
    }
    if (!QDir().mkpath(d->folder)) {
        setMessage(QStringLiteral("LayoutStoreNotWritable"));
        return false;
    }
    // The typed name goes into the document itself, because the file name carries only the uuid.
    opened->setName(d->name);
    // The file of a form opened damaged holds more than the engine could read:
    // it stays, and the form goes into a file of its own.
    const QString savedUuid = d->damaged ? unusedUuid() : d->uuid;
    const QString target = filePath(savedUuid);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the stored form as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPlatform) << "Cannot write" << target << file.errorString();
        setMessage(QStringLiteral("LayoutStoreNotWritable"));
        return false;
    }
    const QByteArray bytes = Report::Decorator::Construction::LayoutWriter::toBytes(opened);
    // QSaveFile buffers the write; a failing flush inside commit() goes unnoticed and
    // would put a cut file in place of the stored form: flush first and check it.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        qCWarning(lcPlatform) << "Cannot write" << target << file.errorString();
        setMessage(QStringLiteral("LayoutStoreNotWritable"));
        return false;
    }
    if (d->isNew) {
        d->isNew = false;
        emit isNewChanged();
    }
    // After a damaged save the new uuid becomes current and damaged is cleared. Later saves then
    // overwrite the new file, while the damaged file at path stays untouched.
    if (d->damaged) {
        qCWarning(lcPlatform) << "The damaged form" << path << "is kept; the edited form is stored as" << target;
        setCurrent(savedUuid, d->name, false);
        setDamaged(false);
        setMessage(QStringLiteral("LayoutSavedAsNew"));
    } else {
        setMessage(QString());
    }
    refresh();
    return true;
}

bool LayoutSettingsModel::deleteLayout(const QString &uuid)
{
    const QString path = filePath(uuid);
    // A missing file also refreshes the list, so a row whose file is already gone disappears.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        setMessage(QStringLiteral("LayoutNotFound"));
        refresh();
        return false;
    }
    if (!QFile::remove(path)) {
        setMessage(QStringLiteral("LayoutNotDeleted"));
        return false;
    }
    setMessage(QString());
    refresh();
    return true;
}

} // namespace Platform
} // namespace QZV
