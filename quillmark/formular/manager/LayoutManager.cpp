#include "formular/manager/LayoutManager.h"

#include "decorator/entities/ControlItem.h"
#include "decorator/entities/LayoutNode.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <mutex>
#include <vector>

namespace Report::Formular::Manager {

using Decorator::Entities::ControlItem;
using Decorator::Entities::Interfaces::IControlItem;

namespace {
std::mutex instanceMutex;
LayoutManager *instance = nullptr;

QUuid uuidOf(const IControlItem *item)
{
    const auto *control = dynamic_cast<const ControlItem *>(item);
    return control ? control->uuid() : QUuid();
}
} // namespace

struct LayoutManager::Private
{
    Decorator::Entities::LayoutNode *layoutNodeHandler = nullptr;
    LayoutPtr layout;
    std::vector<IControlItem *> registry;
    bool reading = false;
    bool search = false;
    int currentIndex = 1;
    int pageIndex = 1;
    QString currentDetail;
    mutable QMutex registryLock;
};

LayoutManager *LayoutManager::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new LayoutManager(parent);
    return instance;
}

LayoutManager::LayoutManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutManager::~LayoutManager()
{
    instance = nullptr;
}

int LayoutManager::pageCount() const
{
    return d->layout ? int(d->layout->details().size()) : 0;
}

bool LayoutManager::reading() const
{
    return d->reading;
}

void LayoutManager::setReading(bool reading)
{
    if (d->reading == reading)
        return;
    d->reading = reading;
    emit readingChanged();
}

bool LayoutManager::search() const
{
    return d->search;
}

void LayoutManager::setSearch(bool search)
{
    if (d->search == search)
        return;
    d->search = search;
    emit searchChanged();
}

int LayoutManager::currentIndex() const
{
    return d->currentIndex;
}

void LayoutManager::setCurrentIndex(int index)
{
    if (d->currentIndex == index)
        return;
    d->currentIndex = index;
    emit currentIndexChanged();
}

int LayoutManager::pageIndex() const
{
    return d->pageIndex;
}

void LayoutManager::setPageIndex(int index)
{
    if (d->pageIndex == index)
        return;
    d->pageIndex = index;
    emit pageIndexChanged();
}

QString LayoutManager::currentDetail() const
{
    return d->currentDetail;
}

void LayoutManager::setCurrentDetail(const QString &detail)
{
    if (d->currentDetail == detail)
        return;
    d->currentDetail = detail;
    emit currentDetailChanged();
}

Decorator::Entities::LayoutNode *LayoutManager::layoutNodeHandler() const
{
    return d->layoutNodeHandler;
}

void LayoutManager::setLayoutNodeHandler(Decorator::Entities::LayoutNode *handler)
{
    d->layoutNodeHandler = handler;
}

LayoutManager::LayoutPtr LayoutManager::layout() const
{
    return d->layout;
}

void LayoutManager::setLayout(const LayoutPtr &layout)
{
    if (d->layout == layout)
        return;
    d->layout = layout;
    emit layoutChanged();
    emit pageCountChanged();
}

int LayoutManager::registeredControlCount() const
{
    QMutexLocker lock(&d->registryLock);
    return int(d->registry.size());
}

bool LayoutManager::isRegistered(const IControlItem *item) const
{
    QMutexLocker lock(&d->registryLock);
    return std::find(d->registry.begin(), d->registry.end(), item) != d->registry.end();
}

void LayoutManager::registerControlItemHandler(IControlItem *controlItemhandler)
{
    QMutexLocker lock(&d->registryLock);
    if (!controlItemhandler)
        return;
    const QUuid uuid = uuidOf(controlItemhandler);
    auto found = std::find_if(d->registry.begin(), d->registry.end(),
                              [&uuid](const IControlItem *item) { return uuidOf(item) == uuid; });
    if (found == d->registry.end())
        d->registry.push_back(controlItemhandler);
    else
        *found = controlItemhandler;
}

void LayoutManager::unRegisterControlItemHandler(ControlItem *controlItemhandler)
{
    QMutexLocker lock(&d->registryLock);
    const IControlItem *item = controlItemhandler;
    auto found = std::find(d->registry.begin(), d->registry.end(), item);
    if (found != d->registry.end())
        d->registry.erase(found);
}

void LayoutManager::syncControlItemHandler(QUuid uuid, Decorator::Entities::Enumerations::NodeType::NodeTyp nodeTyp)
{
    Q_UNUSED(nodeTyp)
    QMutexLocker lock(&d->registryLock);
    // Copying the live item back into the document is the layout factory's job;
    // here only the registry is consulted.
    Q_UNUSED(uuid)
}

} // namespace Report::Formular::Manager
