#pragma once

#include "decorator/construction/HandleError.h"

#include <QFile>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QXmlStreamWriter;

namespace Report::Decorator::Entities {
class DetailNode;
class LayoutNode;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Construction {

// Writes a layout document, or one part of it, to the scratch file
// "outputFile.xml" in the current directory or to the standard output.
class LayoutWriter : public QObject
{
    Q_OBJECT

public:
    using LayoutPtr = std::shared_ptr<Entities::LayoutNode>;
    using DetailPtr = std::shared_ptr<Entities::DetailNode>;

    explicit LayoutWriter(QObject *parent = nullptr);
    ~LayoutWriter() override;

    QFile &writeToQFile(const LayoutPtr &layout);
    void writeToStdout(const LayoutPtr &layout);
    // The text written; "outputFile.xml" gets the same bytes when it can be opened.
    QString writeToString(const LayoutPtr &layout);
    const QFile &outputFile() const;
    QString outputFileToString();

    void writeOptions(const LayoutPtr &layout, bool toStdout);
    void writeHeader(const LayoutPtr &layout, bool toStdout);
    void writeFooter(const LayoutPtr &layout, bool toStdout);
    void writeDataSources(const LayoutPtr &layout, bool toStdout);
    void writeDataSource(const LayoutPtr &layout, const QString &id, bool toStdout);
    void writeDetails(const LayoutPtr &layout, bool toStdout);
    void writeDetail(const LayoutPtr &layout, const QString &id, bool toStdout);
    void writeItemsFromDetail(const std::vector<DetailPtr> &details, bool toStdout);

    HandleError *writerError() const;

    // The bytes of a whole document as the file holds them (no I/O).
    static QByteArray toBytes(const LayoutPtr &layout);

private:
    static QByteArray render(const std::function<void(QXmlStreamWriter &)> &write);
    bool chooseScratchFile();
    bool chooseStdout();
    // Sends bytes to the chosen output; the scratch file is closed afterwards.
    bool sendOut(const QByteArray &bytes, bool toStdout);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Construction
