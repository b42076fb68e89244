/*
 * Stores the flags of the selected control, or of the one about to be created, as notifying
 * properties for QML, all held in a private struct behind one process-wide instance built through
 * SingleInstance. Each setter hands its field and change signal to assignAndNotify, which decides
 * whether the signal fires.
 */
#include "formular/manager/ControlManager.h"

#include "PropertyChange.h"
#include "decorator/entities/FuzzyCompare.h"
#include "formular/manager/SingleInstance.h"

namespace Report::Formular::Manager {

struct ControlManager::Private
{
    bool formularControl = false;
    ItemType::ItemTyp currentType = ItemType::UNKOWN;
    // Starts true, unlike the other flags, so a fresh manager reports a selection.
    bool selected = true;
    bool isHeader = false;
    bool isFooter = false;
    double borderWidth = 0.0;
};

ControlManager *ControlManager::getInstance(QObject *parent)
{
    return SingleInstance<ControlManager>::get([parent] { return new ControlManager(parent); });
}

ControlManager::ControlManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

ControlManager::~ControlManager()
{
    SingleInstance<ControlManager>::forget();
}

bool ControlManager::formularControl() const
{
    return d->formularControl;
}

void ControlManager::setFormularControl(bool value)
{
    Utils::assignAndNotify(this, &ControlManager::formularControlChanged, d->formularControl, value);
}

ItemType::ItemTyp ControlManager::currentType() const
{
    return d->currentType;
}

void ControlManager::setCurrentType(ItemType::ItemTyp value)
{
    Utils::assignAndNotify(this, &ControlManager::currentTypeChanged, d->currentType, value);
}

bool ControlManager::selected() const
{
    return d->selected;
}

void ControlManager::setSelected(bool value)
{
    Utils::assignAndNotify(this, &ControlManager::selectedChanged, d->selected, value);
}

bool ControlManager::isHeader() const
{
    return d->isHeader;
}

void ControlManager::setIsHeader(bool value)
{
    Utils::assignAndNotify(this, &ControlManager::isHeaderChanged, d->isHeader, value);
}

bool ControlManager::isFooter() const
{
    return d->isFooter;
}

void ControlManager::setIsFooter(bool value)
{
    Utils::assignAndNotify(this, &ControlManager::isFooterChanged, d->isFooter, value);
}

double ControlManager::borderWidth() const
{
    return d->borderWidth;
}

void ControlManager::setBorderWidth(double borderWidth)
{
    // Widths are compared with fuzzyEqual, so a width that differs only by rounding noise counts
    // as unchanged and sends no signal.
    Utils::assignAndNotify(this, &ControlManager::borderWidthChanged, d->borderWidth, borderWidth,
                           Decorator::Entities::fuzzyEqual);
}

void ControlManager::refresh()
{
    // refresh re-emits only formularControlChanged; the other five properties signal only when
    // their setters change them.
    emit formularControlChanged();
}

} // namespace Report::Formular::Manager
