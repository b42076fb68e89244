#include "formular/manager/PrinterManager.h"

#include <mutex>

namespace Report::Formular::Manager {

namespace {
std::mutex instanceMutex;
PrinterManager *instance = nullptr;
} // namespace

struct PrinterManager::Private
{
    int dpi = 600;
};

PrinterManager *PrinterManager::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new PrinterManager(parent);
    return instance;
}

PrinterManager::PrinterManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

PrinterManager::~PrinterManager()
{
    instance = nullptr;
}

int PrinterManager::dpi() const
{
    return d->dpi;
}

void PrinterManager::setDpi(int dpi)
{
    if (d->dpi == dpi)
        return;
    d->dpi = dpi;
    emit dpiChanged();
}

} // namespace Report::Formular::Manager
