#include "app/commands/Settings/OpenLockScreenSettingCommand.h"

#include "platform/foundation/DebugLog.h"
#include "platform/system/Launcher.h"

namespace Zandrell::Commands::Settings {

void OpenLockScreenSettingCommand::Execute(const Platform::Object& /*parameter*/)
{
    try {
        // The launcher's answer is ready at once; whether it launched is not used.
        static_cast<void>(Platform::System::Launcher::LaunchUriAsync(LockScreenSettingsAddress));
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // A launch that fails is ignored like a declined one.
    }
}

} // namespace Zandrell::Commands::Settings
