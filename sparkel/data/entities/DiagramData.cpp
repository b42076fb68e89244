#include "DiagramData.h"

namespace Sparkel::Entities::Measures {

namespace {

// Known by name from the start, so entries can travel to QML in a QVariant.
const int entryPointerTypeId = qRegisterMetaType<DiagramData *>();

} // namespace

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
    Q_UNUSED(entryPointerTypeId)
}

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
    if (d->name == name)
        return;
    d->name = name;
    emit NameChanged(d->name);
}

void DiagramData::SetCategory(QString const &category)
{
    if (d->category == category)
        return;
    d->category = category;
    emit CategoryChanged(d->category);
}

void DiagramData::SetImage(QString const &image)
{
    if (d->image == image)
        return;
    d->image = image;
    emit ImageChanged(d->image);
}

void DiagramData::SetComment(QString const &comment)
{
    if (d->comment == comment)
        return;
    d->comment = comment;
    emit CommentChanged(d->comment);
}

void DiagramData::SetExpanded(bool expanded)
{
    if (d->expanded == expanded)
        return;
    d->expanded = expanded;
    emit ExpandedChanged(d->expanded);
}

void DiagramData::SetSelected(bool selected)
{
    if (d->selected == selected)
        return;
    d->selected = selected;
    emit SelectedChanged(d->selected);
}

} // namespace Sparkel::Entities::Measures
