#include "app/controls/qt/ControlsModule.h"

// Generated from the types' declarations; the engine runs it when the module is imported.
void qml_register_types_Zandrell_Controls();

namespace Zandrell::Controls::Quick {

void ControlsModule::Use()
{
    [[maybe_unused]] void (*volatile registration)() = &qml_register_types_Zandrell_Controls;
}

} // namespace Zandrell::Controls::Quick
