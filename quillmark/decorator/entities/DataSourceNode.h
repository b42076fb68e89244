/*
 * Declares a plain-value node whose setters only store and whose getters satisfy IDataSourceNode;
 * reading and writing XML are its only logic.
 */
#pragma once

#include "decorator/entities/Node.h"
#include "decorator/entities/interfaces/IDataSourceNode.h"

namespace Report::Decorator::Entities {

// One data-source declaration of a layout; its idN is the id that pages name.
class DataSourceNode : public Node, public Interfaces::IDataSourceNode
{
    Q_OBJECT

public:
    using DataSourceTyp = Enumerations::DataSourceType::DataSourceTyp;
    using SourceTyp = Enumerations::SourceType::SourceTyp;

    explicit DataSourceNode(QQuickItem *parent = nullptr);
    DataSourceNode(const DataSourceNode &other);
    DataSourceNode(DataSourceNode &&other) noexcept;
    ~DataSourceNode() override;

    DataSourceTyp dsType() const override;
    QString openRole() const override;
    SourceTyp source() const override;
    QString columnDelimeter() const override;
    QString encoding() const override;
    // This is the text body of the element, or the id in custom mode; when non-empty, write emits
    // it instead of delimiter and encoding.
    QString value() const override;

    // Setters only store the value: they emit no signal and do not change the control state.
    void setDsType(DataSourceTyp dsType);
    void setOpenRole(const QString &openRole);
    void setSource(SourceTyp source);
    void setColumnDelimeter(const QString &columnDelimeter);
    void setEncoding(const QString &encoding);
    void setValue(const QString &value);

    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;
    void paint(QPainter *painter) override;
    void componentComplete() override;
    void classBegin() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities
