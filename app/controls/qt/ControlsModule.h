#pragma once

namespace Zandrell::Controls::Quick {

// The QML module Zandrell.Controls (`import Zandrell.Controls`): the drawing controls, declared
// as QML types in their headers. The build generates the module's registration into this
// static library, whose linker keeps it only when something refers to it: Use does, before an
// engine first imports the module.
class ControlsModule {
public:
    static void Use();
};

} // namespace Zandrell::Controls::Quick
