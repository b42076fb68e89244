/*
 * Declares the control-flag manager: a QObject whose six properties each map onto one getter, one
 * setter and one change signal. Its constructor is private, so instances come only from
 * getInstance.
 */
#pragma once

#include "decorator/entities/enumerations/ItemType.h"

#include <QObject>

#include <memory>

namespace Report::Formular::Manager {

// Flags of the selected control, or of the control the toolbar is about to
// create. A process-wide singleton.
class ControlManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool formularControl READ formularControl WRITE setFormularControl NOTIFY formularControlChanged)
    Q_PROPERTY(ItemType::ItemTyp currentType READ currentType WRITE setCurrentType NOTIFY currentTypeChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool isHeader READ isHeader WRITE setIsHeader NOTIFY isHeaderChanged)
    Q_PROPERTY(bool isFooter READ isFooter WRITE setIsFooter NOTIFY isFooterChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)

public:
    static ControlManager *getInstance(QObject *parent = nullptr);
    ~ControlManager() override;

    bool formularControl() const;
    void setFormularControl(bool formularControl);
    ItemType::ItemTyp currentType() const;
    // currentType starts at ItemType::UNKOWN.
    void setCurrentType(ItemType::ItemTyp currentType);
    bool selected() const;
    // selected starts out true.
    void setSelected(bool selected);
    bool isHeader() const;
    void setIsHeader(bool isHeader);
    bool isFooter() const;
    void setIsFooter(bool isFooter);
    double borderWidth() const;
    // Width changes within fuzzyEqual tolerance count as no change.
    void setBorderWidth(double borderWidth);

public slots:
    // A slot, so QML or a signal connection can make views re-read formularControl.
    void refresh();

signals:
    void formularControlChanged();
    void currentTypeChanged();
    void selectedChanged();
    void isHeaderChanged();
    void isFooterChanged();
    void borderWidthChanged();

private:
    explicit ControlManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
