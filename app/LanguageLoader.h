#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

// Keeps the user's interface language in the settings store, installs its
// catalogues at start-up and lists the languages found beside the program.
// A changed language takes effect at the next start.
class LanguageLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QVariantList Languages READ languages FINAL)

public:
    explicit LanguageLoader(QObject *parent = nullptr);
    ~LanguageLoader() override;

    // Installs the application's and the plug-ins' catalogue of the stored language.
    void loadTranslations();

    QString currentLanguage();
    void setCurrentLanguage(const QString &language);

    // One map per language with a display-name file: utf8, name, icon.
    QVariantList languages() const;

signals:
    void currentLanguageChanged();

private:
    void refreshCurrentLanguage();

    struct Private;
    std::unique_ptr<Private> d;
};
