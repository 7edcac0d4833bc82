#pragma once

namespace Zandrell::Views {

// The QML module Views (`import Views`): every page's markup, the shared page style and the
// application's resources as a singleton. The build generates the module's registration into
// this static library, whose linker keeps it only when something refers to it: Use does,
// before an engine first imports the module.
class ViewsModule {
public:
    static void Use();
};

} // namespace Zandrell::Views
