#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace Report::Decorator::Entities {
class LayoutNode;
}

namespace QZV {
namespace Platform {

// The stored report forms and the one being edited, for the report-layout pages
// and the form editor (published as `LayoutSettingsModel`). Each form is one file
// "<uuid>.xml" in the store folder; its name lives in the layout itself, so no
// name the user types ever becomes part of a path.
//
// Messages (`message`) are translation keys of the context "Platform"; an empty
// message means the last call went well.
class LayoutSettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid NOTIFY uuidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY isNewChanged)
    Q_PROPERTY(QVariantList layouts READ layouts NOTIFY layoutsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString folder READ folder CONSTANT)
    // The form opened here came from a damaged file: only its readable part is
    // held, and saving keeps that file and stores the form as a new template.
    Q_PROPERTY(bool damaged READ damaged NOTIFY damagedChanged)
    // The form engine still holds the form opened here; false once another
    // user of the engine (a workflow's report) has put its own document in.
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    // An empty folder means the application's data folder ("layouts" in it).
    explicit LayoutSettingsModel(const QString &folder = QString(), QObject *parent = nullptr);
    ~LayoutSettingsModel() override;

    QString uuid() const;
    QString name() const;
    void setName(const QString &name);
    bool isNew() const;
    QString message() const;
    QString folder() const;
    bool damaged() const;
    bool held() const;

    // The stored forms as maps {uuid, name}, sorted by name (then uuid).
    QVariantList layouts() const;

    // The file of a stored form, or "" when `uuid` is no uuid.
    QString filePath(const QString &uuid) const;

public slots:
    // Puts the built-in empty form into the form engine under a fresh uuid.
    void newLayout();
    // Reads the stored form into the form engine. A missing or damaged file opens
    // as the form core reads it (partial document or the built-in form), with a
    // message; returns false then.
    bool openLayout(const QString &uuid);
    // Stores the form the engine holds under the current name, atomically.
    // Refused (nothing written) when `uuid` is not the form opened here or the
    // engine no longer holds that form. A form opened damaged never replaces
    // its file: it is stored under a new uuid, which becomes the current one.
    bool saveLayout(const QString &uuid);
    // Removes the stored form.
    bool deleteLayout(const QString &uuid);
    // Re-reads the list of stored forms.
    void refresh();

signals:
    void uuidChanged();
    void nameChanged();
    void isNewChanged();
    void layoutsChanged();
    void messageChanged();
    void damagedChanged();
    void heldChanged();

private:
    void setMessage(const QString &key);
    void setCurrent(const QString &uuid, const QString &name, bool isNew);
    void setDamaged(bool damaged);
    void updateHeld();
    QString unusedUuid() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Platform
} // namespace QZV
