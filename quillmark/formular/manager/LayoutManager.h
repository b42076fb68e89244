#pragma once

#include "decorator/entities/enumerations/NodeType.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

namespace Report::Decorator::Entities {
class ControlItem;
class LayoutNode;
namespace Interfaces {
class IControlItem;
}
} // namespace Report::Decorator::Entities

namespace Report::Formular::Manager {

// Keeper of the one layout document that the editor and the preview show, the
// page being shown and painted, and the registry of live control items.
// A process-wide singleton.
class LayoutManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(bool reading READ reading WRITE setReading NOTIFY readingChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)

public:
    using LayoutPtr = std::shared_ptr<Decorator::Entities::LayoutNode>;

    static LayoutManager *getInstance(QObject *parent = nullptr);
    ~LayoutManager() override;

    int pageCount() const;

    bool reading() const;
    void setReading(bool reading);
    bool search() const;
    void setSearch(bool search);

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

    LayoutPtr layout() const;
    void setLayout(const LayoutPtr &layout);

    // Number of live control items registered (the registry is not exposed).
    int registeredControlCount() const;
    bool isRegistered(const Decorator::Entities::Interfaces::IControlItem *item) const;

public slots:
    void registerControlItemHandler(Report::Decorator::Entities::Interfaces::IControlItem *controlItemhandler);
    void unRegisterControlItemHandler(Report::Decorator::Entities::ControlItem *controlItemhandler);
    void syncControlItemHandler(QUuid uuid,
                                Report::Decorator::Entities::Enumerations::NodeType::NodeTyp nodeTyp);

signals:
    void layoutChanged();
    void readingChanged();
    void searchChanged();
    void pageCountChanged();
    void currentIndexChanged();
    void pageIndexChanged();
    void currentDetailChanged();

private:
    explicit LayoutManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
