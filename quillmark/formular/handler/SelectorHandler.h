#pragma once

#include <QQuickPaintedItem>

#include <memory>

namespace Report::Formular::Handler {

// Root item of the editor's selection frame: paints nothing of its own and
// takes the presses on its area so that the canvas below does not see them.
class SelectorHandler : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit SelectorHandler(QQuickItem *parent = nullptr);
    ~SelectorHandler() override;

    void paint(QPainter *painter) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Handler
