#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::Commands::Settings {

// The lock-screen page's button: opens the desktop's lock-screen settings.
class OpenLockScreenSettingCommand final : public Utility::AlwaysExecutableCommand {
public:
    static constexpr const char* LockScreenSettingsAddress = "ms-settings:lockscreen";

    // Whatever the parameter: launches LockScreenSettingsAddress through
    // Platform::System::Launcher and returns; a declined launch and a failing launcher are
    // ignored.
    void Execute(const Platform::Object& parameter) override;
};

} // namespace Zandrell::Commands::Settings
