/*
 * Declares the concrete measure set behind the manager's IMeasureSet interface. Read access comes
 * through the interface, but the setters exist only on this class, so filling a set needs the
 * concrete type.
 */
#pragma once

#include "data/manager/IMeasureSet.h"

#include <QList>
#include <QObject>

namespace Sparkel::Entities::Measures {

// One tested object's measurement: the folder it was read from, up to one measure
// per sensor kind, the user's pictures and notes, and whether it goes into the report.
class MeasureSet : public QObject, public Sparkel::Manager::Interfaces::IMeasureSet
{
    Q_OBJECT
    Q_INTERFACES(Sparkel::Manager::Interfaces::IMeasureSet)
    Q_PROPERTY(bool Selected READ Selected WRITE SetSelected NOTIFY SelectedChanged)

public:
    explicit MeasureSet(QObject *parent = nullptr);
    ~MeasureSet() override;

    QUuid const &Id() const override;
    QString const &Folder() const override;
    // The internal measure's date when one is set, otherwise the date the set was created.
    QDate const &Date() const override;
    QString const &Recommendation() const override;
    QString const &ObjectType() const override;
    QString const &Termination() const override;
    QString const &Cable() const override;
    QString const &Description() const override;
    bool Selected() const override;
    // Returns a copy of the list; the entries stay owned by the set and leave the list when they
    // are destroyed.
    std::vector<DiagramData *> Pictures() const override;
    // Takes the picture as a QObject child; null is ignored.
    void AddPicture(DiagramData *picture) override;
    std::shared_ptr<SparkelMeasure> Internal() const override;
    std::shared_ptr<SparkelMeasure> Flex() const override;
    std::shared_ptr<SparkelMeasure> Parabolic() const override;
    std::shared_ptr<SparkelMeasure> ContactProbe() const override;
    std::shared_ptr<SparkelMeasure> HFCT() const override;
    std::shared_ptr<SparkelMeasure> TEV() const override;
    std::shared_ptr<SparkelMeasure> LRHR() const override;
    // Returns the slot matching the kind, or an empty pointer for an unknown kind or an empty
    // slot.
    std::shared_ptr<SparkelMeasure> MeasureByType(MeasureType type) const override;

    // None of the setters from here through SetDescription emits a signal.
    void SetFolder(QString const &folder);
    void SetInternal(std::shared_ptr<SparkelMeasure> measure);
    void SetFlex(std::shared_ptr<SparkelMeasure> measure);
    void SetParabolic(std::shared_ptr<SparkelMeasure> measure);
    void SetContactProbe(std::shared_ptr<SparkelMeasure> measure);
    void SetHFCT(std::shared_ptr<SparkelMeasure> measure);
    void SetTEV(std::shared_ptr<SparkelMeasure> measure);
    void SetLRHR(std::shared_ptr<SparkelMeasure> measure);
    void SetRecommendation(QString const &text);
    void SetObjectType(QString const &text);
    void SetTermination(QString const &text);
    void SetCable(QString const &text);
    void SetDescription(QString const &text);
    // The only setter that notifies, through SelectedChanged.
    void SetSelected(bool selected);

    // The measures present, in the order Flex, Internal, ContactProbe, Parabolic,
    // HFCT, TEV, LRHR.
    QList<std::shared_ptr<SparkelMeasure>> Measures() const;

signals:
    // Carries no value; listeners read Selected again.
    void SelectedChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Entities::Measures
