#pragma once

#include <QPoint>
#include <QPointF>
#include <QQuickPaintedItem>

#include <memory>

namespace Report::Formular::Handler {

// The page canvas: paints the millimetre grid and the current page of the
// layout at the engine's zoom, and turns presses and drags into the hit test
// and the rubber bands of the selection frame and the line editor.
class FormularHandler : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double gridWidth READ gridWidth CONSTANT FINAL)
    Q_PROPERTY(bool moveActive READ moveActive NOTIFY moveActiveChanged)

public:
    explicit FormularHandler(QQuickItem *parent = nullptr);
    ~FormularHandler() override;

    double gridWidth() const;
    bool moveActive() const;

    Q_INVOKABLE QPoint snapToGrid(double x, double y);

    void paint(QPainter *painter) override;

public slots:
    void handleMode();

signals:
    void selectorMove(int x, int y);
    void selectorMapTo(int x, int y, int width, int height);
    void moveActiveChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void componentComplete() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Handler
