/*
 * Declares the line tool's state as QML properties, each paired with a notify signal that fires
 * only on a real change. The facade and the LineHandler are kept as plain pointers that the
 * manager never deletes, and the handler is attached through registerLineHandler. Instances come
 * only from getInstance, because the constructor is private.
 */
#pragma once

#include <QLineF>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QUuid>

#include <memory>

namespace Report::Decorator::Entities {
class ControlItem;
}
namespace Report::Formular::Facade {
class QuillmarkFacade;
}
namespace Report::Formular::Handler {
class LineHandler;
}

namespace Report::Formular::Manager {

// The editor's line editor: the end points of the line being drawn or
// selected (page pixels at zoom 1), its pen, the tolerance of the line hit
// test and the selected line control. A process-wide singleton.
class LineManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QPointF p1 READ p1 WRITE setP1 NOTIFY p1Changed)
    Q_PROPERTY(QPointF p2 READ p2 WRITE setP2 NOTIFY p2Changed)
    Q_PROPERTY(QUuid uuid READ uuid NOTIFY uuidChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(double clickMargin READ clickMargin WRITE setClickMargin NOTIFY clickMarginChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    using ControlPtr = std::shared_ptr<Decorator::Entities::ControlItem>;

    static LineManager *getInstance(QObject *parent = nullptr);
    ~LineManager() override;

    Facade::QuillmarkFacade *facade() const;
    void setFacade(Facade::QuillmarkFacade *facade);
    Handler::LineHandler *lineHandler() const;
    void setLineHandler(Handler::LineHandler *handler);

    bool visible() const;
    void setVisible(bool visible);
    QPointF p1() const;
    void setP1(const QPointF &p1);
    QPointF p2() const;
    void setP2(const QPointF &p2);
    // Both end points as one line; setting it emits p1Changed and p2Changed together when the line
    // differs.
    QLineF position() const;
    void setPosition(const QLineF &line);
    QPen pen() const;
    void setPen(const QPen &pen);
    double lineWidth() const;
    void setLineWidth(double width);
    // Tolerance of the line hit test, 2 by default; nearly equal values count as unchanged.
    double clickMargin() const;
    void setClickMargin(double margin);
    QPointF intersectPoint() const;
    void setIntersectPoint(const QPointF &point);
    bool selected() const;
    void setSelected(bool selected);
    // The held line's uuid; a fresh uuid, naming no control, while none is held.
    QUuid uuid() const;

    ControlPtr item() const;
    // Takes up a line control (null is allowed), marks the line selected and asks for its editing
    // component.
    void setItem(const ControlPtr &item);

public slots:
    void registerLineHandler(Report::Formular::Handler::LineHandler *lineHandler);
    void unRegisterLineHandler(Report::Formular::Handler::LineHandler *lineHandler);
    // Pointer-driven update: a new start restarts the line as a single point, and an unchanged
    // start moves only the end.
    void handlePosition(QPointF p1, QPointF p2);
    void defaultReset();
    void refresh();
    // Deletes the held control from the page shown; returns false when none is held or it is not
    // found.
    bool removeControl();

signals:
    void visibleChanged();
    void p1Changed();
    void p2Changed();
    void itemChanged();
    void uuidChanged();
    // Emitted by defaultReset before the item is dropped, and by setItem after one is taken up.
    void removeComponent();
    void loadComponent();
    void penChanged();
    void lineWidthChanged();
    void clickMarginChanged();
    void intersectPointChanged();
    void selectedChanged();

private:
    explicit LineManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
