#pragma once

namespace Sparkel::ViewModels {

// Registers the view models and list models that the workflow pages create, in
// the plug-in's QML module (com.norvane.sparkel 1.0).
void registerViewModelTypes();

} // namespace Sparkel::ViewModels
