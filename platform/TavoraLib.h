#pragma once

#include <QObject>
#include <QString>

namespace QZV {
namespace Platform {

// The platform's root-context object `TavoraLib`. Its `language` is the stored
// interface language (the name the language loader reads its catalogues by).
class TavoraLib : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    explicit TavoraLib(QObject *parent = nullptr);

    // Read from the settings store each time, so it follows the store.
    QString language() const;
    // Stores the language; the program loads its catalogues at the next start.
    void setLanguage(const QString &language);

signals:
    void languageChanged();
};

} // namespace Platform
} // namespace QZV
