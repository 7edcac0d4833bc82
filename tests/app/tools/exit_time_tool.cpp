// Asks for the time, the settings and the messenger once more after the process's static
// objects have been destroyed, as a pool job still running while the process exits does.
// Exits 0 when that is harmless.
#include "app/services/SettingsServices/SettingsService.h"
#include "framework/mvvm/Messenger.h"
#include "platform/foundation/DateTime.h"

#include <cstdlib>

namespace {

struct Ping {};

void UseEverythingAgain()
{
    static_cast<void>(Platform::DateTime::UtcNow());
    static_cast<void>(Zandrell::Services::SettingsServices::SettingsService::Instance().AppRunCount());
    Framework::Mvvm::Messenger::Default().Send(Ping{});
}

} // namespace

int main()
{
    // Registered before anything below makes its static objects, so it runs after they are gone.
    std::atexit(UseEverythingAgain);
    UseEverythingAgain();
    return 0;
}
