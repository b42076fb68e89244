#pragma once

#include "BaseMeasureViewModel.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace Sparkel::ViewModels {

// The measurement step: one test object's measure set, its description texts
// (written back into the set), its pictures and the list of its diagrams. Each
// set read here joins the measure manager's sets; a set selected or removed
// elsewhere through the manager is followed.
class MeasurementDataViewModel : public BaseMeasureViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString ObjectType READ ObjectType WRITE setObjectType NOTIFY objectTypeChanged)
    Q_PROPERTY(QString Termination READ Termination WRITE setTermination NOTIFY terminationChanged)
    Q_PROPERTY(QString Description READ Description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString Cable READ Cable WRITE setCable NOTIFY cableChanged)
    Q_PROPERTY(QStringList ObjectTypes READ ObjectTypes NOTIFY ObjectTypesChanged)
    Q_PROPERTY(QStringList Terminations READ Terminations NOTIFY TerminationsChanged)
    Q_PROPERTY(QStringList Cables READ Cables NOTIFY CablesChanged)
    Q_PROPERTY(QString Recommentation READ Recommentation WRITE SetRecommentation NOTIFY recommentationChanged)
    Q_PROPERTY(QAbstractListModel *DiagramDataList READ DiagramDataList NOTIFY DiagramDataListChanged)
    Q_PROPERTY(bool allElapsed READ allElapsed NOTIFY allElapsedChanged)
    Q_PROPERTY(bool allSelected READ allSelected WRITE setAllSelected NOTIFY allSelectedChanged)

public:
    explicit MeasurementDataViewModel(QObject *parent = nullptr);
    ~MeasurementDataViewModel() override;

    QString ObjectType() const;
    QString Termination() const;
    QString Description() const;
    QString Cable() const;
    QStringList ObjectTypes() const;
    QStringList Terminations() const;
    QStringList Cables() const;
    QString Recommentation() const;
    QAbstractListModel *DiagramDataList() const;
    bool allElapsed() const;
    // True when every listed entry is selected (an empty list too); the answer
    // is applied to the entries through setAllSelected before it is returned.
    bool allSelected();

signals:
    void objectTypeChanged();
    void terminationChanged();
    void descriptionChanged();
    void cableChanged();
    void ObjectTypesChanged();
    void TerminationsChanged();
    void CablesChanged();
    void DiagramDataListChanged();
    void recommentationChanged();
    void allElapsedChanged(bool allElapsed);
    void allSelectedChanged(bool allSelected);

public slots:
    void setObjectType(QString objectType);
    void setTermination(QString termination);
    void setDescription(QString description);
    void setCable(QString cable);
    void SetRecommentation(QString recommentation);
    void HandleLoaded(bool loaded);
    void HandleMeasureRemoved(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    void HandleMeasureSelected(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    // Hides the base's reset: empties the texts and the diagram list as well.
    void resetData();
    void addPicture(QUrl url);
    void expandAllDiagramData();
    void collapseAllDiagramData();
    void setAllSelected(bool allSelected);

private:
    void publishDiagramList();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels
