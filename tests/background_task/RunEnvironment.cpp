/*
 * Unsets LC_ALL and LC_TIME, which would outrank LANG, along with the variables for the session
 * bus and simulated battery.
 */
#include "RunEnvironment.h"

#include <optional>

namespace BackgroundTaskTests {

RunEnvironment::RunEnvironment(const std::string& lang)
    : lcAll_("LC_ALL", std::nullopt), lcTime_("LC_TIME", std::nullopt), lang_("LANG", lang),
      bus_("DBUS_SESSION_BUS_ADDRESS", std::nullopt), runtime_("XDG_RUNTIME_DIR", std::nullopt),
      simulated_("ZANDRELL_BATTERY", std::nullopt)
{}

} // namespace BackgroundTaskTests
