#pragma once

#include "data/manager/IMeasureSet.h"

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Sparkel::ViewModels {

// The commands of the results step: read further folders, select, reorder and
// remove measure sets, export the loaded data as CSV. Destroying it discards the
// loaded measurement data (the manager's sets and background-noise set).
class ResultPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *MeasureSetList READ MeasureSetList NOTIFY MeasureSetListChanged)

public:
    explicit ResultPageViewModel(QObject *parent = nullptr);
    ~ResultPageViewModel() override;

    QAbstractListModel *MeasureSetList() const;

signals:
    void MeasureSetListChanged();
    void measuresMoved();
    void measureRemoved();
    // The CSV file could not be written; any older file of that name is intact.
    void csvExportFailed(QString path, QString reason);

public slots:
    void RemoveMeasure(QString id);
    void SelectMeasure(QString id);
    void LoadMeasure(QUrl path);
    void HandleLoaded(QObject *sender, std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    void MoveMeasureSet(int from, int to, int count);
    // True when the file was written completely.
    bool createCsv(QUrl path);
    // Whether a file (or anything else) is at the local path of `path`: the page
    // asks before an output replaces it.
    bool fileExists(QUrl path) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels
