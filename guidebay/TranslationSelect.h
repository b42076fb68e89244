#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Loads and installs the help's translation catalogues (published as
// `rootItemHelp`). Texts that append `emptyString` are re-evaluated after every
// language selection.
class TranslationSelect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)

public:
    explicit TranslationSelect(QObject *parent = nullptr);
    ~TranslationSelect() override;

    // Both arguments are catalogue file names such as "English.qm".
    Q_INVOKABLE void selectLanguage(const QString &languageHelp, const QString &languageCable);
    Q_INVOKABLE void setGuidebayStandAlone(bool alone);
    Q_INVOKABLE bool guidebayStandAlone();

    QString emptyString() const;

signals:
    void languageChanged();
    void guidebayStandAloneChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
