/*
 * Registers the form engine's four state enumerations with QML in one static call;
 * QuillmarkFacade::initQml calls it first, before publishing the managers.
 */
#include "formular/facade/PrivateQuillmarkFacade.h"

#include "formular/enumerations/AreaState.h"
#include "formular/enumerations/FormularState.h"
#include "formular/enumerations/ModeState.h"
#include "formular/enumerations/SelectorState.h"

namespace Report::Formular::Facade {

void PrivateQuillmarkFacade::registerEnums()
{
    FormularState::registerQMLEnum();
    SelectorState::registerQMLEnum();
    ModeState::registerQMLEnum();
    AreaState::registerQMLEnum();
}

} // namespace Report::Formular::Facade
