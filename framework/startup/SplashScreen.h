#pragma once

namespace Framework::Startup {

// The platform's splash screen handed to the splash factory; it carries nothing here, since
// the splash view draws itself.
struct SplashScreen {};

} // namespace Framework::Startup
