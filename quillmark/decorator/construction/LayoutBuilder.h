#pragma once

#include <QObject>

#include <memory>

class QFile;

namespace Report::Decorator::Entities {
class LayoutNode;
}

namespace Report::Decorator::Construction {

class LayoutReader;
class LayoutWriter;

// Reads and merges layouts with a reader and a writer of its own.
class LayoutBuilder : public QObject
{
    Q_OBJECT

public:
    using LayoutPtr = std::shared_ptr<Entities::LayoutNode>;

    explicit LayoutBuilder(QObject *parent = nullptr);
    ~LayoutBuilder() override;

    LayoutPtr buildLayout(const QString &path, bool forCustom);
    // The first layout with the data sources and pages of the second appended.
    LayoutPtr mergeLayout(const QString &path1, const QString &path2, bool forCustom);

    std::shared_ptr<LayoutReader> layoutReader() const;
    std::shared_ptr<LayoutWriter> layoutWriter() const;

    QFile &writeLayoutToQFile(const LayoutPtr &layout);
    void writeLayoutToStdout(const LayoutPtr &layout);
    QString writeLayoutToString(const LayoutPtr &layout);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Construction
