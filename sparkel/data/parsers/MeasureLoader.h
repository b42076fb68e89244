#pragma once

#include "data/manager/IMeasureSet.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace Sparkel::Parsers {

// Turns one measurement folder into one measure set: every measure XML file of
// the folder, and optionally the phase-resolved data files.
class MeasureLoader : public QObject
{
    Q_OBJECT

public:
    explicit MeasureLoader(QObject *parent = nullptr);
    ~MeasureLoader() override;

public slots:
    void loadMeasure(QUrl const &folderPath, bool loadData = true);

signals:
    // Once per call that read at least one measure file.
    void MeasureSetLoaded(QObject *sender, std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    // The folder is not a readable folder ("PathNotValid").
    void MeasureLoadingFailed(QString message);

private:
    void load(QUrl const &folderPath, bool loadData);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Parsers
