#include "formular/manager/AlignManager.h"

#include <mutex>

namespace Report::Formular::Manager {

namespace {
std::mutex instanceMutex;
AlignManager *instance = nullptr;
} // namespace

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
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new AlignManager(parent);
    return instance;
}

AlignManager::AlignManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

AlignManager::~AlignManager()
{
    instance = nullptr;
}

Qt::Alignment AlignManager::alignment() const
{
    return d->alignment;
}

void AlignManager::setAlignment(Qt::Alignment alignment)
{
    if (d->alignment == alignment)
        return;
    d->alignment = alignment;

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
    emit alignmentChanged();
}

#define QUILLMARK_ALIGN_FLAG(getter, setter, signal)                                                              \
    bool AlignManager::getter() const { return d->getter; }                                                       \
    void AlignManager::setter(bool on)                                                                            \
    {                                                                                                             \
        if (d->getter == on)                                                                                      \
            return;                                                                                               \
        d->getter = on;                                                                                           \
        emit signal();                                                                                            \
    }

QUILLMARK_ALIGN_FLAG(left, setLeft, leftChanged)
QUILLMARK_ALIGN_FLAG(right, setRight, rightChanged)
QUILLMARK_ALIGN_FLAG(top, setTop, topChanged)
QUILLMARK_ALIGN_FLAG(bottom, setBottom, bottomChanged)
QUILLMARK_ALIGN_FLAG(hCenter, setHCenter, hCenterChanged)
QUILLMARK_ALIGN_FLAG(vCenter, setVCenter, vCenterChanged)

#undef QUILLMARK_ALIGN_FLAG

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
