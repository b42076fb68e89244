#pragma once

#include "decorator/construction/HandleError.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

namespace Report::Decorator::Entities {
class DetailNode;
class LayoutNode;
class PageHeaderFooterNode;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Construction {

// Reads layout files, devices and texts into layout documents, the page bands
// of fragment files (root "pages") and single bands of a layout file. Never
// throws; every failure lands in the error record and the result holds what
// was read before it.
class LayoutReader : public QObject
{
    Q_OBJECT

public:
    using LayoutPtr = std::shared_ptr<Entities::LayoutNode>;
    using DetailPtr = std::shared_ptr<Entities::DetailNode>;
    using BandPtr = std::shared_ptr<Entities::PageHeaderFooterNode>;

    explicit LayoutReader(QObject *parent = nullptr);
    explicit LayoutReader(const QString &path, QObject *parent = nullptr);
    LayoutReader(const QString &path, bool forCustom, QObject *parent = nullptr);
    ~LayoutReader() override;

    void setInputFilePath(const QString &path);
    const QString &inputFilePath() const;
    void setForCustom(bool forCustom);
    bool forCustom() const;

    LayoutPtr read();
    LayoutPtr read(const QString &path);
    LayoutPtr read(QIODevice *device);
    // Parses the text itself; a copy is left in the scratch file "inputFile".
    LayoutPtr readString(const QString &text);

    std::vector<DetailPtr> readDetails();
    std::vector<DetailPtr> readDetailsString(const QString &path);
    std::vector<DetailPtr> readDetailFromString(const QString &text);
    std::vector<DetailPtr> readDetailsDevice(QIODevice *device);
    std::vector<DetailPtr> details() const;

    BandPtr readHeader(const QString &path);
    BandPtr readFooter(const QString &path);

    HandleError::ExitCode fileExists();
    HandleError *readerError() const;

private:
    LayoutPtr readDocument(bool closeFile);
    BandPtr readBand(const QString &path, const QString &bandName);
    void readFragmentPages();
    void recordXmlError();
    void bindFile(const QString &name);
    void bindText(const QString &text);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Construction
