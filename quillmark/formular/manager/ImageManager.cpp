/*
 * Hands out one ImageManager through SingleInstance and calls forget on destruction; the private
 * part is empty, so the object holds no state of its own.
 */
#include "formular/manager/ImageManager.h"

#include "formular/manager/SingleInstance.h"

namespace Report::Formular::Manager {

struct ImageManager::Private
{
};

ImageManager *ImageManager::getInstance(QObject *parent)
{
    return SingleInstance<ImageManager>::get([parent] { return new ImageManager(parent); });
}

ImageManager::ImageManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

ImageManager::~ImageManager()
{
    SingleInstance<ImageManager>::forget();
}

} // namespace Report::Formular::Manager
