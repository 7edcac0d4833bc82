#include "app/Views/ViewsModule.h"

// Generated from the types' declarations; the engine runs it when the module is imported.
void qml_register_types_Views();

namespace Zandrell::Views {

void ViewsModule::Use()
{
    [[maybe_unused]] void (*volatile registration)() = &qml_register_types_Views;
}

} // namespace Zandrell::Views
