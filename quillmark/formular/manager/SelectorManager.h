/*
 * Declares the selection frame's state as QML properties: x, y, width and height are the parts of
 * the frame rectangle, value is the held control's text and uuid is its identity. Every setter
 * pairs with a notify signal that fires only on a real change. The facade and the SelectorHandler
 * are kept as plain pointers that the manager never deletes, and instances come only from
 * getInstance.
 */
#pragma once

#include "decorator/entities/enumerations/ItemType.h"
#include "formular/enumerations/SelectorState.h"

#include <QObject>
#include <QRectF>
#include <QUuid>

#include <memory>

namespace Report::Decorator::Entities {
class ControlItem;
}
namespace Report::Formular::Facade {
class QuillmarkFacade;
}
namespace Report::Formular::Handler {
class SelectorHandler;
}

namespace Report::Formular::Manager {

// The editor's selection frame: its rectangle (page pixels at zoom 1), its
// visibility, what it frames and the selected text, field or image control,
// whose value it reads and writes through. A process-wide singleton.
class SelectorManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(
        SelectorState::SelectorStat selectorState READ selectorState WRITE setSelectorState NOTIFY selectorStateChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QUuid uuid READ uuid NOTIFY uuidChanged)

public:
    using ControlPtr = std::shared_ptr<Decorator::Entities::ControlItem>;

    static SelectorManager *getInstance(QObject *parent = nullptr);
    ~SelectorManager() override;

    Facade::QuillmarkFacade *facade() const;
    void setFacade(Facade::QuillmarkFacade *facade);
    Handler::SelectorHandler *selectorHandler() const;
    void setSelectorHandler(Handler::SelectorHandler *handler);

    bool visible() const;
    void setVisible(bool visible);
    double x() const;
    void setX(double x);
    double y() const;
    void setY(double y);
    double width() const;
    void setWidth(double width);
    double height() const;
    void setHeight(double height);
    QRectF position() const;
    // Replaces the whole frame; all four geometry signals fire when it differs.
    void setPosition(const QRectF &position);
    SelectorState::SelectorStat selectorState() const;
    void setSelectorState(SelectorState::SelectorStat state);
    QString value() const;
    // Has no effect while no control is held.
    void setValue(const QString &value);
    // The held control's uuid; a fresh uuid, naming no control, while none is held.
    QUuid uuid() const;

    ControlPtr item() const;
    // Takes up a control; a null control only clears it and emits itemChanged.
    void setItem(const ControlPtr &item);

public slots:
    void registerSelectorHandler(Report::Formular::Handler::SelectorHandler *selectorHandler);
    void unRegisterSelectorHandler(Report::Formular::Handler::SelectorHandler *selectorHandler);
    // Sets the four parts one by one, each with its own signal.
    void handlePosition(double x, double y, double width, double height);
    // Clears the control and the frame without any signal.
    void reset();
    void refresh();
    // Drops the component, the control and the selection, sets the selector state to UNKOWN and
    // hides the frame.
    void defaultReset();
    // Deletes the held control from the page shown; returns false when none is held or it is not
    // found.
    bool removeControl();

signals:
    void visibleChanged();
    void xChanged();
    void yChanged();
    void widthChanged();
    void heightChanged();
    void selectorStateChanged();
    void removeComponent();
    void itemChanged();
    // Emitted by setItem with the type of the control it took up.
    void loadComponent(ItemType::ItemTyp itemType);
    void valueChanged();
    void uuidChanged();

private:
    explicit SelectorManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
