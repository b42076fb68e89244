/*
 * Makes the workflow's view models and the measure set list model creatable from QML, all under
 * one module URI at version 1.0.
 */
#include "ViewModelTypes.h"

#include "AboutPageViewModel.h"
#include "BackgroundNoiseLevelViewModel.h"
#include "BasicDataViewModel.h"
#include "MeasureSetListModel.h"
#include "MeasurementDataViewModel.h"
#include "ResultPageViewModel.h"
#include "SettingsViewModel.h"

#include <QtQml>

namespace Sparkel::ViewModels {

void registerViewModelTypes()
{
    const char *uri = "com.norvane.sparkel";
    qmlRegisterType<BasicDataViewModel>(uri, 1, 0, "BasicDataViewModel");
    // Two types get QML names that differ from their classes: BackgroundNoiseLevelViewModel is
    // BNLViewModel and MeasurementDataViewModel is MeasureDataViewModel, and QML files must use
    // these names.
    qmlRegisterType<BackgroundNoiseLevelViewModel>(uri, 1, 0, "BNLViewModel");
    qmlRegisterType<MeasurementDataViewModel>(uri, 1, 0, "MeasureDataViewModel");
    qmlRegisterType<AboutPageViewModel>(uri, 1, 0, "AboutPageViewModel");
    qmlRegisterType<ResultPageViewModel>(uri, 1, 0, "ResultPageViewModel");
    qmlRegisterType<MeasureSetListModel>(uri, 1, 0, "MeasureSetListModel");
    qmlRegisterType<SettingsViewModel>(uri, 1, 0, "SettingsViewModel");
}

} // namespace Sparkel::ViewModels
