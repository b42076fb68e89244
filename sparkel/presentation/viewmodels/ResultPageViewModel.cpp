/*
 * Carries out the results page's commands on the shared measure manager: it removes and selects
 * sets by id string, reorders them by index, reads further folders through its own loader and
 * exports CSV. The loader's set reaches HandleLoaded over a direct connection, so the set is added
 * and selected within the loader's emitting call. The list model held in Private is what
 * MeasureSetList hands to the page.
 */
#include "ResultPageViewModel.h"

#include "MeasureSetListModel.h"
#include "SparkelLog.h"
#include "data/manager/MeasureManager.h"
#include "data/parsers/MeasureLoader.h"
#include "presentation/csv/CsvExporter.h"

#include <QFileInfo>
#include <QUuid>

#include <exception>

namespace Sparkel::ViewModels {

struct ResultPageViewModel::Private
{
    std::shared_ptr<Manager::MeasureManager> manager;
    MeasureSetListModel listModel;
    Parsers::MeasureLoader loader;
};

ResultPageViewModel::ResultPageViewModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // The manager comes from Instance() and is held as a shared owner, so the destructor can still
    // call Clear on it.
    d->manager = Manager::MeasureManager::Instance();
    // With a direct connection HandleLoaded runs inside the emitting call, so the set is in the
    // manager and selected before that call returns.
    connect(&d->loader, &Parsers::MeasureLoader::MeasureSetLoaded, this, &ResultPageViewModel::HandleLoaded,
            Qt::DirectConnection);
}

ResultPageViewModel::~ResultPageViewModel()
{
    // Leaving the results discards the loaded measurement data. The basic-data
    // provider is not ours: the manager keeps its registration, which it drops
    // by itself when that page goes.
    d->manager->Clear();
}

QAbstractListModel *ResultPageViewModel::MeasureSetList() const
{
    // A pointer into Private: it stays valid as long as this object lives.
    return &d->listModel;
}

void ResultPageViewModel::RemoveMeasure(QString id)
{
    // measureRemoved follows every call, after the manager has been asked to drop the set.
    d->manager->RemoveMeasureSet(QUuid(id));
    emit measureRemoved();
}

void ResultPageViewModel::SelectMeasure(QString id)
{
    // A string that does not parse gives a null QUuid, and such a call selects nothing.
    const QUuid uuid(id);
    if (!uuid.isNull())
        d->manager->SelectMeasureSet(uuid);
}

void ResultPageViewModel::LoadMeasure(QUrl path)
{
    try {
        // True asks for the data files as well as the measure files. Errors reach only the log;
        // the page gets no signal of a failed read.
        d->loader.loadMeasure(path, true);
    } catch (std::exception const &error) {
        qCWarning(lcSparkel) << "Reading the measurement folder" << path << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcSparkel) << "Reading the measurement folder" << path << "failed";
    }
}

void ResultPageViewModel::HandleLoaded(QObject *, std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet)
{
    // A load signal without a set is ignored.
    if (!measureSet)
        return;
    d->manager->AddMeasureSet(measureSet);
    // The newly read set becomes the selected one, so whatever follows the manager's selection
    // switches to it.
    d->manager->SelectMeasureSet(measureSet->Id());
}

void ResultPageViewModel::MoveMeasureSet(int from, int to, int)
{
    // Both indices must lie in 0..count-1; with 3 sets, (2, 0) is moved and measuresMoved emitted,
    // while (1, 3) returns without either.
    const int count = int(d->manager->MeasureSets().size());
    if (from < 0 || from >= count || to < 0 || to >= count)
        return;
    d->manager->Move(from, to);
    emit measuresMoved();
}

bool ResultPageViewModel::createCsv(QUrl path)
{
    // written stays false when the exporter throws, so the failure signal goes out in that case
    // too, with the exception's text as reason.
    bool written = false;
    QString reason;
    try {
        Csv::CsvExporter exporter;
        written = exporter.write(path);
        // errorString is read even after a success; it only reaches the signal when write returned
        // false.
        reason = exporter.errorString();
    } catch (std::exception const &error) {
        reason = QString::fromLocal8Bit(error.what());
        qCWarning(lcSparkel) << "CSV export to" << path << "failed:" << reason;
    }
    if (!written)
        emit csvExportFailed(path.toLocalFile(), reason);
    return written;
}

bool ResultPageViewModel::fileExists(QUrl path) const
{
    // A URL that is not a local file gives false without looking at the disk.
    return path.isLocalFile() && QFileInfo::exists(path.toLocalFile());
}

} // namespace Sparkel::ViewModels
