#include "platform/background/BackgroundTaskRegistry.h"

#include "platform/background/SystemctlRunner.h"
#include "platform/foundation/DebugLog.h"
#include "platform/storage/ApplicationData.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Platform::Background {

BackgroundTaskRegistry::BackgroundTaskRegistry()
    : BackgroundTaskRegistry(
          BackgroundTaskStore(DefaultFile()),
          SystemdUserTimers::ForCurrentUser(std::make_shared<SystemctlRunner>(SystemctlRunner::DefaultProgram())))
{}

BackgroundTaskRegistry::BackgroundTaskRegistry(BackgroundTaskStore store, SystemdUserTimers timers)
    : store_(std::move(store)), timers_(std::move(timers))
{}

std::filesystem::path BackgroundTaskRegistry::DefaultFile()
{
    return Storage::ApplicationData::Current().PlatformFolder() / "background-tasks.txt";
}

void BackgroundTaskRegistry::RequestAccess()
{
    // The application asks at every start. A kept registration stays as it is, but its service
    // follows the application now asking: after a change of language or zone, runs would write
    // records that the application cannot read or reads at another time.
    try {
        bool rewritten = false;
        for (const BackgroundTaskEntry& entry : store_.Load()) {
            rewritten = timers_.Refresh(entry) || rewritten;
        }
        if (rewritten) {
            timers_.ReloadIfAvailable();
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
        // Nothing depends on the answer; the registrations themselves are untouched.
    }
}

std::vector<BackgroundTaskEntry> BackgroundTaskRegistry::LoadOrSetAside()
{
    try {
        return store_.Load();
    } catch (const BackgroundTaskStore::Corrupt&) {
        Platform::DebugLog::Swallowed("background");
        // A damaged list would block every later registration, and with it all background
        // sampling. The registrations are ours to recreate, so keep the damaged file for a look
        // and start from none; the next registration writes a fresh list and fresh units.
        std::filesystem::path aside = store_.File();
        aside += ".damaged";
        std::filesystem::rename(store_.File(), aside);
        return {};
    }
}

std::vector<BackgroundTaskRegistration> BackgroundTaskRegistry::AllTasks()
{
    std::vector<BackgroundTaskRegistration> registrations;
    for (BackgroundTaskEntry& entry : LoadOrSetAside()) {
        registrations.emplace_back(*this, std::move(entry));
    }
    return registrations;
}

BackgroundTaskRegistration BackgroundTaskRegistry::Register(const BackgroundTaskEntry& entry)
{
    if (const std::string fault = entry.Fault(); !fault.empty()) {
        throw std::invalid_argument("cannot register the background task: " + fault);
    }
    std::vector<BackgroundTaskEntry> entries = LoadOrSetAside();
    if (timers_.Available()) {
        timers_.Install(entry);
    }
    std::erase_if(entries, [&](const BackgroundTaskEntry& kept) { return kept.Name == entry.Name; });
    entries.push_back(entry);
    store_.Save(entries);
    return BackgroundTaskRegistration(*this, entry);
}

void BackgroundTaskRegistry::Unregister(const std::string& name, bool cancelTask)
{
    if (const std::string fault = BackgroundTaskEntry::NameFault(name); !fault.empty()) {
        throw std::invalid_argument("cannot unregister the background task: " + fault);
    }
    std::vector<BackgroundTaskEntry> entries = LoadOrSetAside();
    timers_.Remove(name, cancelTask);
    if (std::erase_if(entries, [&](const BackgroundTaskEntry& kept) { return kept.Name == name; }) > 0) {
        store_.Save(entries);
    }
}

} // namespace Platform::Background
