#include "formular/manager/ImageManager.h"

#include <mutex>

namespace Report::Formular::Manager {

namespace {
std::mutex instanceMutex;
ImageManager *instance = nullptr;
} // namespace

struct ImageManager::Private
{
};

ImageManager *ImageManager::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new ImageManager(parent);
    return instance;
}

ImageManager::ImageManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

ImageManager::~ImageManager()
{
    instance = nullptr;
}

} // namespace Report::Formular::Manager
