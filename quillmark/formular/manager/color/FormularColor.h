/*
 * Declares the colour singleton. The constructor is private, so getInstance is the only way to get
 * the object. QML sees only selectorBackground, and only to read it; lineColor is reachable from
 * C++ alone.
 */
#pragma once

#include <QColor>
#include <QObject>

#include <memory>

namespace Report::Formular::Manager::Color {

// The tint of the selection frame and of fill-in fields; a process-wide singleton.
class FormularColor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor selectorBackground READ selectorBackground NOTIFY selectorBackgroundChanged)

public:
    // The parent is used only when this call creates the object.
    static FormularColor *getInstance(QObject *parent = nullptr);
    ~FormularColor() override;

    QColor selectorBackground() const;
    void setSelectorBackground(const QColor &color);
    QColor lineColor() const;
    void setLineColor(const QColor &color);

signals:
    void selectorBackgroundChanged();
    void lineColorChanged();

private:
    explicit FormularColor(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager::Color
