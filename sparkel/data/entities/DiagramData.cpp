/*
 * Implements the picture and diagram list entry. Each object gets a fresh UUID at construction and
 * keeps its text form beside it, while the other fields start empty or false. Every setter passes
 * its field, the new value and the matching change signal to Utils::assignAndNotify.
 */
#include "DiagramData.h"

#include "PropertyChange.h"

namespace Sparkel::Entities::Measures {

namespace {

// Known by name from the start, so entries can travel to QML in a QVariant.
const int entryPointerTypeId = qRegisterMetaType<DiagramData *>();

} // namespace

// Kept behind d so the header shows no field layout. strId is computed once from id, and nothing
// assigns id afterwards, so the two stay in step for the object's life.
struct DiagramData::Private
{
    QUuid id = QUuid::createUuid();
    QString strId = id.toString();
    QString name;
    QString category;
    QString image;
    QString comment;
    bool expanded = false;
    bool selected = false;
};

DiagramData::DiagramData(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Naming the constant here keeps the unused-variable warning away; the registration already
    // ran when the namespace-scope constant was initialised.
    Q_UNUSED(entryPointerTypeId)
}

// Defined here, where Private is complete, because std::unique_ptr needs the full type to delete
// it.
DiagramData::~DiagramData() = default;

QUuid const &DiagramData::Id() const
{
    return d->id;
}
QString const &DiagramData::StrId() const
{
    return d->strId;
}
QString const &DiagramData::Name() const
{
    return d->name;
}
QString const &DiagramData::Category() const
{
    return d->category;
}
QString const &DiagramData::Image() const
{
    return d->image;
}
QString const &DiagramData::Comment() const
{
    return d->comment;
}
bool DiagramData::Expanded() const
{
    return d->expanded;
}
bool DiagramData::Selected() const
{
    return d->selected;
}

void DiagramData::SetName(QString const &name)
{
    Utils::assignAndNotify(this, &DiagramData::NameChanged, d->name, name);
}

void DiagramData::SetCategory(QString const &category)
{
    Utils::assignAndNotify(this, &DiagramData::CategoryChanged, d->category, category);
}

void DiagramData::SetImage(QString const &image)
{
    Utils::assignAndNotify(this, &DiagramData::ImageChanged, d->image, image);
}

void DiagramData::SetComment(QString const &comment)
{
    Utils::assignAndNotify(this, &DiagramData::CommentChanged, d->comment, comment);
}

void DiagramData::SetExpanded(bool expanded)
{
    Utils::assignAndNotify(this, &DiagramData::ExpandedChanged, d->expanded, expanded);
}

void DiagramData::SetSelected(bool selected)
{
    Utils::assignAndNotify(this, &DiagramData::SelectedChanged, d->selected, selected);
}

} // namespace Sparkel::Entities::Measures
