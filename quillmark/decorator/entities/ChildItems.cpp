/*
 * Keeps the ordered child list of a band, builds controls from XML element names while reading a
 * band, and writes the children back in the same order. It also gives controls uuids that do not
 * repeat across bands. Children are shared pointers, so anything holding the list shares the
 * controls read into it.
 */
#include "decorator/entities/ChildItems.h"

#include "decorator/controls/FieldControl.h"
#include "decorator/controls/ImageControl.h"
#include "decorator/controls/LineControl.h"
#include "decorator/controls/TextControl.h"

#include <QSet>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>

namespace Report::Decorator::Entities {

namespace {

// Only the four element names below make a control; any other element gets null and readChilds
// skips it.
std::shared_ptr<ControlItem> createControl(QStringView name)
{
    if (name == QLatin1String("text"))
        return std::make_shared<Controls::TextControl>();
    if (name == QLatin1String("field"))
        return std::make_shared<Controls::FieldControl>();
    if (name == QLatin1String("line"))
        return std::make_shared<Controls::LineControl>();
    if (name == QLatin1String("image"))
        return std::make_shared<Controls::ImageControl>();
    return nullptr;
}

} // namespace

ChildItems::ChildItems()
    : m_childs(std::make_unique<std::vector<ItemPtr>>())
{
}

ChildItems::~ChildItems() = default;

std::vector<ChildItems::ItemPtr> ChildItems::childs() const
{
    // Returns a copy of the vector; adding to or removing from it leaves the stored list
    // unchanged.
    return *m_childs;
}

void ChildItems::setChilds(std::vector<ItemPtr> childs)
{
    *m_childs = std::move(childs);
}

void ChildItems::addItem(ItemPtr item)
{
    m_childs->push_back(std::move(item));
}

void ChildItems::removeItem(const ItemPtr &item)
{
    if (!item)
        return;
    // Compares pointers, so only that exact shared object is removed, and only its first
    // occurrence.
    auto found = std::find(m_childs->begin(), m_childs->end(), item);
    if (found != m_childs->end())
        m_childs->erase(found);
}

void ChildItems::giveControlsOwnUuids(const std::vector<ChildItems *> &bands)
{
    QSet<QUuid> taken;
    for (const ChildItems *band : bands) {
        if (!band)
            continue;
        for (const auto &child : *band->m_childs) {
            auto control = std::dynamic_pointer_cast<ControlItem>(child);
            if (!control)
                continue;
            // Order decides who keeps a shared uuid: the first control met, in band order then
            // child order, keeps it. For example, of two controls read with uuid U, the first
            // keeps U and the second gets a new one.
            if (control->uuid().isNull() || taken.contains(control->uuid()))
                control->setUuid(QUuid::createUuid());
            taken.insert(control->uuid());
        }
    }
}

void ChildItems::writeChilds(QXmlStreamWriter &writer)
{
    for (const auto &child : *m_childs) {
        if (child)
            child->write(writer);
    }
}

void ChildItems::readChilds(QXmlStreamReader &reader, bool forCustom, bool isHeader, bool isFooter, QQuickItem *parent)
{
    Q_UNUSED(parent)
    const QString bandName = reader.name().toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto control = createControl(reader.name());
            if (!control)
                continue;
            // The control takes its kind from the element name as it reads itself.
            control->setType(Enumerations::NodeType::ITEM);
            control->read(reader, forCustom);
            // Set after read, so the band the control was read in overrides anything read for it.
            control->setIsHeader(isHeader);
            control->setIsFooter(isFooter);
            m_childs->push_back(control);
        } else if (reader.isEndElement() && reader.name() == bandName) {
            return;
        }
    }
}

} // namespace Report::Decorator::Entities
