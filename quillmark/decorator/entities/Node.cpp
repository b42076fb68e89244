/*
 * Implements the common base of layout nodes: each node keeps its uuid, sequence, kind, change
 * state and id in a private block, publishes them as notifying properties, and supplies static
 * helpers that the element readers and writers use for attributes and booleans in XML. read()
 * hands straight to the subclass's readMySelf(). changeControlState() marks a node MODIFIED and
 * reports it to the layout manager of the shared FEManager.
 */
#include "decorator/entities/Node.h"

#include "PropertyChange.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QXmlStreamReader>

namespace Report::Decorator::Entities {

using Formular::Manager::FEManager;

struct Node::Private
{
    // A fresh random uuid per node; operator== compares nodes by this value alone.
    QUuid uuid = QUuid::createUuid();
    QString sequence;
    int nodeType = Enumerations::NodeType::UNKOWN;
    QString idN = QStringLiteral("");
    int state = Enumerations::ControlState::UNCHANGED;
    FEManager *manager = FEManager::getInstance();
};

Node::Node(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
    emit uuidChanged();
}

Node::Node(const Node &other)
    : QQuickPaintedItem(nullptr)
    , Interfaces::INode()
    , Interfaces::IUnique()
    , d(std::make_unique<Private>(*other.d))
{
    // The copy keeps the source's uuid, so it compares equal to it, but starts in SNAP, a state
    // changeControlState() leaves untouched.
    d->state = Enumerations::ControlState::SNAP;
}

Node::Node(Node &&other) noexcept
    : QQuickPaintedItem(other.parentItem())
    , d(std::move(other.d))
{
}

Node::~Node() = default;

QUuid Node::uuid() const
{
    return d->uuid;
}

void Node::setUuid(const QUuid &uuid)
{
    Utils::assignAndNotify(this, &Node::uuidChanged, d->uuid, uuid);
}

QString Node::sequence() const
{
    return d->sequence;
}

void Node::setSequence(const QString &sequence)
{
    Utils::assignAndNotify(this, &Node::sequenceChanged, d->sequence, sequence);
}

int Node::NodeType() const
{
    return d->nodeType;
}

void Node::setNodeType(int nodeType)
{
    Utils::assignAndNotify(this, &Node::NodeTypeChanged, d->nodeType, nodeType);
}

Node::NodeTyp Node::type() const
{
    return static_cast<NodeTyp>(d->nodeType);
}

void Node::setType(NodeTyp type)
{
    // Plain assignment: unlike setNodeType(), no NodeTypeChanged is sent; setControlState() below
    // likewise sends no stateChanged.
    d->nodeType = type;
}

int Node::state() const
{
    return d->state;
}

void Node::setState(int state)
{
    Utils::assignAndNotify(this, &Node::stateChanged, d->state, state);
}

Node::ControlStat Node::ControlState() const
{
    return static_cast<ControlStat>(d->state);
}

void Node::setControlState(ControlStat state)
{
    d->state = state;
}

QString Node::idN() const
{
    return d->idN;
}

void Node::setIdN(const QString &idN)
{
    Utils::assignAndNotify(this, &Node::idNChanged, d->idN, idN);
}

void Node::read(QXmlStreamReader &reader, bool forCustom)
{
    readMySelf(reader, forCustom);
}

FEManager *Node::manager() const
{
    return d->manager;
}

bool Node::operator==(const Node &other) const
{
    return uuid() == other.uuid();
}

bool Node::operator!=(const Node &other) const
{
    return !(*this == other);
}

QString Node::attributeValue(QXmlStreamReader &reader, const QString &name)
{
    return reader.attributes().value(name).toString();
}

bool Node::hasAttribute(QXmlStreamReader &reader, const QString &name)
{
    return reader.attributes().hasAttribute(name);
}

// Returns the first attribute whose qualified name matches; on a miss *value keeps its old
// content, so callers that reuse one buffer must test the result.
bool Node::takeAttribute(const QXmlStreamAttributes &attributes, QLatin1String name, QString *value)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName() == name) {
            *value = attribute.value().toString();
            return true;
        }
    }
    return false;
}

QString Node::boolToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool Node::stringToBool(const QString &text)
{
    // Only the exact text "true" counts: "True", "1" or an empty text all give false.
    return text == QLatin1String("true");
}

void Node::changeControlState()
{
    auto *layoutManager = d->manager ? d->manager->layoutManager() : nullptr;
    // No state change while the layout manager is searching.
    if (layoutManager && layoutManager->search())
        return;
    // DELETED, SNAP and READED stay as they are; e.g. a READED node is not turned MODIFIED here.
    switch (d->state) {
    case Enumerations::ControlState::DELETED:
    case Enumerations::ControlState::SNAP:
    case Enumerations::ControlState::READED:
        return;
    default:
        break;
    }
    d->state = Enumerations::ControlState::MODIFIED;
    if (layoutManager)
        layoutManager->syncControlItemHandler(uuid(), type());
}

} // namespace Report::Decorator::Entities
