#pragma once

#include "formular/enumerations/FormularState.h"

#include <QObject>

#include <memory>

class QWindow;

namespace Report::Formular::Manager {

namespace Color {
class FormularColor;
}
class LayoutManager;
class PrinterManager;

// The form engine's central state: view state, units and the other managers.
// A process-wide singleton; layout nodes reach it through getInstance().
class FEManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double dotsPerMilimeter READ dotsPerMilimeter NOTIFY dotsPerMilimeterChanged)
    Q_PROPERTY(FormularState::FormularStat formularState READ formularState WRITE setFormularState NOTIFY
                   formularStateChanged)

public:
    static FEManager *getInstance(QObject *parent = nullptr);
    ~FEManager() override;

    LayoutManager *layoutManager() const;
    void setLayoutManager(LayoutManager *manager);
    PrinterManager *printerManager() const;
    void setPrinterManager(PrinterManager *manager);
    Color::FormularColor *formularColor() const;
    void setFormularColor(Color::FormularColor *color);

    FormularState::FormularStat formularState() const;
    void setFormularState(FormularState::FormularStat state);

    // Millimetres per inch.
    double inch() const;
    // Page pixels per millimetre: pixelDensity() / inch().
    double dotsPerMilimeter() const;

public slots:
    // Dots per inch of the device that is drawn on: the focused window's screen
    // while editing and previewing, the printer resolution while rendering.
    double pixelDensity();

signals:
    void dotsPerMilimeterChanged();
    void formularStateChanged();

private:
    explicit FEManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
