#pragma once

#include "decorator/entities/enumerations/NodeType.h"
#include "formular/enumerations/AreaState.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QUuid>

#include <memory>

namespace Report::Decorator::Construction {
class LayoutFactory;
class LayoutReader;
class LayoutWriter;
} // namespace Report::Decorator::Construction

namespace Report::Decorator::Entities {
class ControlItem;
class LayoutNode;
namespace Interfaces {
class IControlItem;
}
} // namespace Report::Decorator::Entities

namespace Report::Formular::Facade {
class QuillmarkFacade;
}

namespace Report::Formular::Manager {

// Keeper of the one layout document that the editor and the preview show, the
// page and band being edited, the conversion of canvas pixels to band
// millimetres, the canvas hit test and the registry of live control items.
// A process-wide singleton.
class LayoutManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(bool reading READ reading WRITE setReading NOTIFY readingChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded WRITE setIsLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(AreaState::AreaStat area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)

public:
    using LayoutPtr = std::shared_ptr<Decorator::Entities::LayoutNode>;

    static LayoutManager *getInstance(QObject *parent = nullptr);
    ~LayoutManager() override;

    void setFacade(Facade::QuillmarkFacade *facade);
    Facade::QuillmarkFacade *facade() const;
    // The layout services: the facade's, or private ones while no facade is set.
    std::shared_ptr<Decorator::Construction::LayoutFactory> factory() const;
    std::shared_ptr<Decorator::Construction::LayoutReader> reader() const;
    std::shared_ptr<Decorator::Construction::LayoutWriter> writer() const;

    int pageCount() const;

    bool reading() const;
    void setReading(bool reading);
    bool search() const;
    void setSearch(bool search);
    bool isLoaded() const;
    void setIsLoaded(bool isLoaded);
    AreaState::AreaStat area() const;
    void setArea(AreaState::AreaStat area);

    // Page shown in the editor and the preview, counted from 1.
    int currentIndex() const;
    void setCurrentIndex(int index);
    // Page being painted, counted from 1; 1 outside of painting.
    int pageIndex() const;
    void setPageIndex(int index);
    // Data-source name of the page shown.
    QString currentDetail() const;
    void setCurrentDetail(const QString &detail);

    Decorator::Entities::LayoutNode *layoutNodeHandler() const;
    void setLayoutNodeHandler(Decorator::Entities::LayoutNode *handler);

    // The current document; the built-in empty form when none is held.
    LayoutPtr layout();
    void setLayout(const LayoutPtr &layout);
    // Deep copy of the document for the fill-in view (made in FORMULAR only).
    LayoutPtr formularLayout();

    // Band millimetres to unzoomed canvas pixels.
    double calulateDetailX(double x);
    double calulateDetailY(double y);

    // Number of live control items registered (the registry is not exposed).
    int registeredControlCount() const;
    bool isRegistered(const Decorator::Entities::Interfaces::IControlItem *item) const;

public slots:
    void registerLayoutNodeHandler(Report::Decorator::Entities::LayoutNode *layoutNodeHandler);
    void unRegisterLayoutNodeHandler(Report::Decorator::Entities::LayoutNode *layoutNodeHandler);
    void registerControlItemHandler(Report::Decorator::Entities::Interfaces::IControlItem *controlItemhandler);
    void unRegisterControlItemHandler(Report::Decorator::Entities::ControlItem *controlItemhandler);
    void syncControlItemHandler(QUuid uuid, Report::Decorator::Entities::Enumerations::NodeType::NodeTyp nodeTyp);
    std::shared_ptr<Report::Decorator::Entities::ControlItem> searchControlItemHandler(QPointF position);
    void resetFormularLayout();
    void readLayout(QString layout);
    void newLayout();
    bool removePage();
    bool addPage();
    QPointF calculatePosition(QPointF position);

signals:
    void layoutChanged();
    void formularLayoutChanged();
    void readingChanged();
    void searchChanged();
    void isLoadedChanged();
    void pageCountChanged();
    void currentIndexChanged();
    void pageIndexChanged();
    void currentDetailChanged();
    void areaChanged();

private:
    explicit LayoutManager(QObject *parent = nullptr);
    LayoutPtr readFile(const QString &path);
    void adoptLayout(const LayoutPtr &layout);
    // The two halves of searchControlItemHandler: a framed control (field, text,
    // image) goes to the selector frame, a line to the line handles. Each says
    // whether the control was taken up for editing.
    bool pickFrame(const std::shared_ptr<Report::Decorator::Entities::ControlItem> &control, const QRectF &rect);
    bool pickLine(const std::shared_ptr<Report::Decorator::Entities::ControlItem> &control, const QLineF &line,
                  bool takeUp);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
