#include "formular/manager/ControlManager.h"

#include "decorator/entities/FuzzyCompare.h"

#include <mutex>

namespace Report::Formular::Manager {

namespace {
std::mutex instanceMutex;
ControlManager *instance = nullptr;
} // namespace

struct ControlManager::Private
{
    bool formularControl = false;
    ItemType::ItemTyp currentType = ItemType::UNKOWN;
    bool selected = true;
    bool isHeader = false;
    bool isFooter = false;
    double borderWidth = 0.0;
};

ControlManager *ControlManager::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new ControlManager(parent);
    return instance;
}

ControlManager::ControlManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

ControlManager::~ControlManager()
{
    instance = nullptr;
}

#define QUILLMARK_CONTROL_FLAG(Type, getter, setter, signal)                                                      \
    Type ControlManager::getter() const { return d->getter; }                                                     \
    void ControlManager::setter(Type value)                                                                       \
    {                                                                                                             \
        if (d->getter == value)                                                                                   \
            return;                                                                                               \
        d->getter = value;                                                                                        \
        emit signal();                                                                                            \
    }

QUILLMARK_CONTROL_FLAG(bool, formularControl, setFormularControl, formularControlChanged)
QUILLMARK_CONTROL_FLAG(ItemType::ItemTyp, currentType, setCurrentType, currentTypeChanged)
QUILLMARK_CONTROL_FLAG(bool, selected, setSelected, selectedChanged)
QUILLMARK_CONTROL_FLAG(bool, isHeader, setIsHeader, isHeaderChanged)
QUILLMARK_CONTROL_FLAG(bool, isFooter, setIsFooter, isFooterChanged)

#undef QUILLMARK_CONTROL_FLAG

double ControlManager::borderWidth() const
{
    return d->borderWidth;
}

void ControlManager::setBorderWidth(double borderWidth)
{
    if (Decorator::Entities::fuzzyEqual(d->borderWidth, borderWidth))
        return;
    d->borderWidth = borderWidth;
    emit borderWidthChanged();
}

void ControlManager::refresh()
{
    emit formularControlChanged();
}

} // namespace Report::Formular::Manager
