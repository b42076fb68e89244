/*
 * Holds the toolbar's alignment value plus six direction flags, each a notifying property for QML.
 * setAlignment stores the value and, for the nine combinations of one horizontal and one vertical
 * direction, switches on the two matching flags through their setters, so each flag emits its own
 * change signal. Flags that are already on stay on. refresh re-emits every signal without changing
 * any state, so views can re-read all the values.
 */
#include "formular/manager/AlignManager.h"

#include "PropertyChange.h"
#include "formular/manager/SingleInstance.h"

namespace Report::Formular::Manager {

struct AlignManager::Private
{
    Qt::Alignment alignment;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool hCenter = false;
    bool vCenter = false;
};

AlignManager *AlignManager::getInstance(QObject *parent)
{
    return SingleInstance<AlignManager>::get([parent] { return new AlignManager(parent); });
}

AlignManager::AlignManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

AlignManager::~AlignManager()
{
    // Each manager's destructor tells SingleInstance to drop the instance it holds.
    SingleInstance<AlignManager>::forget();
}

Qt::Alignment AlignManager::alignment() const
{
    return d->alignment;
}

void AlignManager::setAlignment(Qt::Alignment alignment)
{
    // An unchanged alignment returns before the switch, so neither the flags nor alignmentChanged
    // are touched.
    if (d->alignment == alignment)
        return;
    d->alignment = alignment;

    // The switch compares the whole value, so an alignment carrying extra bits, or naming only one
    // direction, falls to the default and sets no flag; AlignLeft on its own, for example, matches
    // no case.
    const int value = int(alignment);
    switch (value) {
    case Qt::AlignLeft | Qt::AlignTop:
        setLeft(true);
        setTop(true);
        break;
    case Qt::AlignRight | Qt::AlignTop:
        setRight(true);
        setTop(true);
        break;
    case Qt::AlignHCenter | Qt::AlignTop:
        setHCenter(true);
        setTop(true);
        break;
    case Qt::AlignLeft | Qt::AlignBottom:
        setLeft(true);
        setBottom(true);
        break;
    case Qt::AlignRight | Qt::AlignBottom:
        setRight(true);
        setBottom(true);
        break;
    case Qt::AlignHCenter | Qt::AlignBottom:
        setHCenter(true);
        setBottom(true);
        break;
    case Qt::AlignLeft | Qt::AlignVCenter:
        setVCenter(true);
        setLeft(true);
        break;
    case Qt::AlignRight | Qt::AlignVCenter:
        setVCenter(true);
        setRight(true);
        break;
    case Qt::AlignHCenter | Qt::AlignVCenter:
        setHCenter(true);
        setVCenter(true);
        break;
    default:
        break;
    }
    // alignmentChanged fires after the flags' own signals, so a listener on it already sees the
    // updated flags.
    emit alignmentChanged();
}

bool AlignManager::left() const
{
    return d->left;
}

void AlignManager::setLeft(bool on)
{
    Utils::assignAndNotify(this, &AlignManager::leftChanged, d->left, on);
}

bool AlignManager::right() const
{
    return d->right;
}

void AlignManager::setRight(bool on)
{
    Utils::assignAndNotify(this, &AlignManager::rightChanged, d->right, on);
}

bool AlignManager::top() const
{
    return d->top;
}

void AlignManager::setTop(bool on)
{
    Utils::assignAndNotify(this, &AlignManager::topChanged, d->top, on);
}

bool AlignManager::bottom() const
{
    return d->bottom;
}

void AlignManager::setBottom(bool on)
{
    Utils::assignAndNotify(this, &AlignManager::bottomChanged, d->bottom, on);
}

bool AlignManager::hCenter() const
{
    return d->hCenter;
}

void AlignManager::setHCenter(bool on)
{
    Utils::assignAndNotify(this, &AlignManager::hCenterChanged, d->hCenter, on);
}

bool AlignManager::vCenter() const
{
    return d->vCenter;
}

void AlignManager::setVCenter(bool on)
{
    Utils::assignAndNotify(this, &AlignManager::vCenterChanged, d->vCenter, on);
}

void AlignManager::refresh()
{
    emit alignmentChanged();
    emit leftChanged();
    emit rightChanged();
    emit topChanged();
    emit bottomChanged();
    emit hCenterChanged();
    emit vCenterChanged();
}

} // namespace Report::Formular::Manager
