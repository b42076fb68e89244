#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QImage;

namespace Sparkel::Entities::Measures {
class SparkelMeasure;
}

namespace Sparkel::Reports {

// Turns the partial-discharge workflow's data into one filled report document
// of the form engine: the first page (general data, device, ambient values,
// background-noise rows), one measure page per selected measure set and image
// pages with the set's selected diagrams and pictures, four to a page. The
// finished document is handed to the form engine's layout manager, which
// previews, prints and writes it.
//
// Controls are filled by their `key` attribute from a value table built per
// page or row; rows are cloned from small templates in the plug-in's resources.
class ReportBuilder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ IsBusy NOTIFY isBusyChanged)

public:
    explicit ReportBuilder(QObject *parent = nullptr);
    ~ReportBuilder() override;

    // A picture as PNG bytes in base64 text (the form engine's image value).
    static QString pngBase64(const QImage &image);
    // The face icon text for a measure's criticality; empty without a measure
    // or when the criticality or its limits were not measured.
    QString criticalityIcon(const Sparkel::Entities::Measures::SparkelMeasure *measure);

    // Reads the seven templates from another folder (same file names) instead
    // of the plug-in's resources. For tests of damaged templates.
    Q_INVOKABLE void setTemplateFolder(const QString &folder);

signals:
    void isBusyChanged(bool isBusy);
    // A build was abandoned (a report template could not be read, or the build
    // failed): the form engine keeps the form it had.
    void reportFailed(const QString &message);

public slots:
    void createReport();

private slots:
    void loadLayout();
    void setLayout();
    void setLogo();
    void setAddress();
    void translate();
    void createFirstPage();
    void createMeasurePages();
    void createBNLEntries();
    bool IsBusy();

private:
    void setBusy(bool busy);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Reports
