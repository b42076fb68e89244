#pragma once

#include "formular/enumerations/FormularState.h"
#include "formular/enumerations/ModeState.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <memory>

class QQmlContext;
class QScreen;
class QWindow;

namespace Report::Formular::Facade {
class QuillmarkFacade;
}
namespace Report::Formular::Handler {
class FormularHandler;
}
namespace Report::Formular::ListModel {
class PlaceholderListModel;
}

namespace Report::Formular::Manager {

namespace Color {
class FormularColor;
}
class AlignManager;
class ControlManager;
class FontManager;
class LayoutManager;
class LineManager;
class PrinterManager;
class SelectorManager;

// The form engine's central state: view state, editing mode, zoom, units, the
// other managers, the placeholder catalogue, the canvases to repaint, and the
// entry for printing, PDF output and pictures of image controls.
// A process-wide singleton; layout nodes reach it through getInstance().
class FEManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant placeholderModel READ placeholderModel NOTIFY placeholderModelChanged)
    Q_PROPERTY(QStringList placeholderCategory READ placeholderCategory NOTIFY placeholderCategoryChanged)
    Q_PROPERTY(double scalingWidth READ scalingWidth NOTIFY scalingWidthChanged)
    Q_PROPERTY(double scalingHeight READ scalingHeight NOTIFY scalingHeightChanged)
    Q_PROPERTY(double scalingMargin READ scalingMargin NOTIFY scalingMarginChanged)
    Q_PROPERTY(QUuid createElementUuid READ createElementUuid NOTIFY createElementUuidChanged)
    Q_PROPERTY(double dotsPerMilimeter READ dotsPerMilimeter NOTIFY dotsPerMilimeterChanged)
    Q_PROPERTY(
        FormularState::FormularStat formularState READ formularState WRITE setFormularState NOTIFY formularStateChanged)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(ModeState::ModeStat mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    using Catalogue = QHash<QString, QHash<QString, QString>>;

    static FEManager *getInstance(QObject *parent = nullptr);
    ~FEManager() override;

    SelectorManager *selectorManager() const;
    void setSelectorManager(SelectorManager *manager);
    LineManager *lineManager() const;
    void setLineManager(LineManager *manager);
    FontManager *fontManager() const;
    void setFontManager(FontManager *manager);
    AlignManager *alignManager() const;
    void setAlignManager(AlignManager *manager);
    ControlManager *controlManager() const;
    void setControlManager(ControlManager *manager);
    LayoutManager *layoutManager() const;
    void setLayoutManager(LayoutManager *manager);
    PrinterManager *printerManager() const;
    void setPrinterManager(PrinterManager *manager);
    Color::FormularColor *formularColor() const;
    void setFormularColor(Color::FormularColor *color);

    QQmlContext *context() const;
    void setContext(QQmlContext *context);
    Facade::QuillmarkFacade *facade() const;
    void setFacade(Facade::QuillmarkFacade *facade);

    Catalogue placeholders() const;
    void setPlaceholders(const Catalogue &placeholders);
    QStringList placeholderCategory() const;
    QVariant placeholderModel() const;

    double scalingWidth() const;
    double scalingHeight() const;
    double scalingMargin() const;
    QUuid createElementUuid() const;

    FormularState::FormularStat formularState() const;
    void setFormularState(FormularState::FormularStat state);
    ModeState::ModeStat mode() const;
    void setMode(ModeState::ModeStat mode);
    double zoomFactor() const;
    void setZoomFactor(double zoomFactor);

    bool isPrinting() const;
    void setIsPrinting(bool isPrinting);

    // Millimetres per inch.
    double inch() const;
    double margin() const;
    void setMargin(double margin);
    // Page pixels per millimetre: pixelDensity() / inch().
    double dotsPerMilimeter() const;
    // The canvas grid step of one millimetre: the same value.
    double gridWidth() const;

    void addFormularHandler(Handler::FormularHandler *formularHandler);
    // Number of registered canvases (the set itself is not exposed).
    int formularHandlerCount() const;

public slots:
    void registerFormularHandler(Report::Formular::Handler::FormularHandler *formularHandler);
    void unRegisterFormularHandler(Report::Formular::Handler::FormularHandler *formularHandler);
    // Prints the current layout on the selected printer; false (and
    // outputFailed) when nothing could be printed.
    bool print();
    // Writes the current layout as a PDF file ("Formular_Text.pdf" in the
    // current directory for an empty URL); false (and outputFailed) when the
    // file could not be written.
    bool pdf(QUrl path = QUrl());
    void xml();
    // Dots per inch of the device that is drawn on: the focused window's screen
    // while editing and previewing, the printer resolution while rendering.
    double pixelDensity() const;
    void phisicalDpi(double dpi);
    void phisicalScreen(QScreen *screen);
    void initConnections(QWindow *window);
    void loadPlaceholder(QString category);
    void changeFormularState();
    void update();
    // Loads a picture into an image value (Base64 PNG text); "" and
    // imageLoadFailure() when the picture cannot be read.
    QString loadImageFromUrl(QString path, int width, int height, QUuid uuid);

signals:
    void placeholdersChanged();
    void placeholderCategoryChanged();
    void placeholderModelChanged();
    void scalingWidthChanged();
    void scalingHeightChanged();
    void scalingMarginChanged();
    void marginChanged();
    void screenChanged(QScreen *screen);
    void layoutChanged();
    void createElementUuidChanged();
    void dotsPerMilimeterChanged();
    void formularStateChanged();
    void zoomFactorChanged();
    void modeChanged();
    void imageLoadFailure();
    void imageChanged();
    void isPrintingChanged();
    // A print job or PDF file could not be produced; reason is for the user.
    void outputFailed(QString reason);

private:
    explicit FEManager(QObject *parent = nullptr);
    void setScalings(double density);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
