#include "formular/manager/FEManager.h"

#include "formular/manager/LayoutManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/manager/color/FormularColor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <mutex>

namespace Report::Formular::Manager {

namespace {
std::mutex instanceMutex;
FEManager *instance = nullptr;
} // namespace

struct FEManager::Private
{
    LayoutManager *layoutManager = nullptr;
    PrinterManager *printerManager = nullptr;
    Color::FormularColor *formularColor = nullptr;
    double inch = 25.4;
    FormularState::FormularStat formularState = FormularState::DESIGN;
};

FEManager *FEManager::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new FEManager(parent);
    return instance;
}

FEManager::FEManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->layoutManager = LayoutManager::getInstance();
    d->printerManager = PrinterManager::getInstance();
    d->formularColor = Color::FormularColor::getInstance();
}

FEManager::~FEManager()
{
    instance = nullptr;
}

LayoutManager *FEManager::layoutManager() const
{
    return d->layoutManager;
}

void FEManager::setLayoutManager(LayoutManager *manager)
{
    d->layoutManager = manager;
}

PrinterManager *FEManager::printerManager() const
{
    return d->printerManager;
}

void FEManager::setPrinterManager(PrinterManager *manager)
{
    d->printerManager = manager;
}

Color::FormularColor *FEManager::formularColor() const
{
    return d->formularColor;
}

void FEManager::setFormularColor(Color::FormularColor *color)
{
    d->formularColor = color;
}

FormularState::FormularStat FEManager::formularState() const
{
    return d->formularState;
}

void FEManager::setFormularState(FormularState::FormularStat state)
{
    if (d->formularState == state)
        return;
    d->formularState = state;
    emit formularStateChanged();
}

double FEManager::inch() const
{
    return d->inch;
}

double FEManager::pixelDensity()
{
    switch (d->formularState) {
    case FormularState::DESIGN:
    case FormularState::FORMULAR:
    case FormularState::PREVIEW: {
        const QWindow *window = QGuiApplication::focusWindow();
        if (!window || !window->screen())
            return 0.0;
        return window->screen()->physicalDotsPerInch();
    }
    case FormularState::RENDER:
    case FormularState::NCREPORT:
        return d->printerManager ? double(d->printerManager->dpi()) : 0.0;
    default:
        return 0.0;
    }
}

double FEManager::dotsPerMilimeter() const
{
    return const_cast<FEManager *>(this)->pixelDensity() / d->inch;
}

} // namespace Report::Formular::Manager
