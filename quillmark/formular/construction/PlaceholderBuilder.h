#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace Report::Formular::Construction {

// Placeholder name -> token ("SerialNumber" -> "{SLN}").
using PlaceholderMap = QHash<QString, QString>;
// Category -> (name -> token).
using PlaceholderCatalogue = QHash<QString, PlaceholderMap>;

// Reads the compiled-in placeholder catalogue, one category at a time.
class PlaceholderBuilder : public QObject
{
    Q_OBJECT

public:
    explicit PlaceholderBuilder(QObject *parent = nullptr);
    ~PlaceholderBuilder() override;

    // The catalogue file; ":/placeholder.ini" unless changed (tests point it elsewhere).
    QString fileName() const;
    void setFileName(const QString &fileName);

    // Reads one of "System", "Orvex", "Cable", "Sparkel" (exact case) into the
    // catalogue; any other name gives false and changes nothing.
    bool readCategory(const QString &category);
    // Reads the four categories; always true.
    bool build();

    PlaceholderCatalogue catalogue() const;

signals:
    void finished();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Construction
