#pragma once

#include "decorator/entities/interfaces/INode.h"
#include "decorator/entities/interfaces/IUnique.h"

#include <QQuickPaintedItem>
#include <QUuid>
#include <QXmlStreamAttributes>

#include <memory>

namespace Report::Formular::Manager {
class FEManager;
}

namespace Report::Decorator::Entities {

// Base of every piece of a layout document: identity, kind, change state and
// the XML attribute helpers of the element readers and writers.
class Node : public QQuickPaintedItem, public Interfaces::INode, public Interfaces::IUnique
{
    Q_OBJECT
    Q_PROPERTY(QUuid uuid READ uuid WRITE setUuid NOTIFY uuidChanged)
    Q_PROPERTY(QString sequence READ sequence WRITE setSequence NOTIFY sequenceChanged)
    Q_PROPERTY(int NodeType READ NodeType WRITE setNodeType NOTIFY NodeTypeChanged)
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString idN READ idN WRITE setIdN NOTIFY idNChanged)

public:
    using NodeTyp = Enumerations::NodeType::NodeTyp;
    using ControlStat = Enumerations::ControlState::ControlStat;

    explicit Node(QQuickItem *parent = nullptr);
    Node(const Node &other);
    Node(Node &&other) noexcept;
    ~Node() override;

    QUuid uuid() const override;
    void setUuid(const QUuid &uuid);
    QString sequence() const override;
    void setSequence(const QString &sequence);
    int NodeType() const;
    void setNodeType(int nodeType);
    NodeTyp type() const override;
    void setType(NodeTyp type);
    int state() const;
    void setState(int state);
    ControlStat ControlState() const override;
    void setControlState(ControlStat state) override;
    QString idN() const override;
    void setIdN(const QString &idN);

    void read(QXmlStreamReader &reader, bool forCustom) override;

    Formular::Manager::FEManager *manager() const;

    bool operator==(const Node &other) const;
    bool operator!=(const Node &other) const;

    static QString attributeValue(QXmlStreamReader &reader, const QString &name);
    static bool hasAttribute(QXmlStreamReader &reader, const QString &name);
    // One search for presence and value: the element readers take many attributes.
    static bool takeAttribute(const QXmlStreamAttributes &attributes, QLatin1String name, QString *value);
    static QString boolToString(bool value);
    static bool stringToBool(const QString &text);

    // Abstract at this level: the concrete nodes paint, read and write.
    void paint(QPainter *painter) override = 0;
    void write(QXmlStreamWriter &writer) override = 0;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override = 0;
    void componentComplete() override = 0;
    void classBegin() override = 0;

signals:
    void uuidChanged();
    void sequenceChanged();
    void NodeTypeChanged();
    void stateChanged();
    void idNChanged();

protected:
    // Records that a value saved in the layout file changed.
    void changeControlState();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities
