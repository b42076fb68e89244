#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace Sparkel::Csv {

// Writes everything loaded into one CSV file for spreadsheet programs: the basic
// data, the measuring device, the background-noise measurement and, for every
// selected measure set, its description and one row per sensor measurement.
// One writer per export.
class CsvExporter
{
public:
    CsvExporter();
    ~CsvExporter();
    CsvExporter(CsvExporter const &) = delete;
    CsvExporter &operator=(CsvExporter const &) = delete;

    // Writes the local file named by path, replacing it only once the new file is
    // complete. False when it could not be written (see errorString()); an older
    // file of that name is then left as it was.
    bool write(QUrl const &path);
    QString errorString() const;

    // The file's text (with "\n" line ends) as write() stores it.
    QString content() const;

    // One field as written: quoted only when it holds the separator, a quote or
    // a line break, with inner quotes doubled.
    static QString field(QString const &text);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Csv
