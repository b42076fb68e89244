#pragma once

namespace Report::Formular::Facade {

// Companion of the facade; registers the form engine's state enumerations.
class PrivateQuillmarkFacade
{
public:
    PrivateQuillmarkFacade() = default;
    virtual ~PrivateQuillmarkFacade() = default;
    PrivateQuillmarkFacade(const PrivateQuillmarkFacade &) = default;
    PrivateQuillmarkFacade &operator=(const PrivateQuillmarkFacade &) = default;

    // FormularState, SelectorState, ModeState and AreaState as QML enumerations of
    // "Norvane.Report.Formular.QMLEnums" 1.0 (uncreatable: "Error: only enums").
    static void registerEnums();
};

} // namespace Report::Formular::Facade
