/*
 * Keeps a process-wide list of window pointers, in registration order, behind one mutex. Lookups
 * either ask each window's dispatcher whether the calling thread is its own or take the front
 * entry. The list owns nothing, so a window must unregister before it dies.
 */
#include "framework/controls/IWindowWrapper.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Framework::Controls {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<IWindowWrapper*> windows;
};

Registry& Windows()
{
    // Built on first use, so registering works even during another file's static initialisation.
    static Registry registry;
    return registry;
}

} // namespace

IWindowWrapper* IWindowWrapper::Current()
{
    Registry& registry = Windows();
    std::lock_guard lock(registry.mutex);
    const auto found = std::ranges::find_if(registry.windows, [](const IWindowWrapper* window) {
        return window->Dispatcher().Dispatcher().HasThreadAccess();
    });
    return found == registry.windows.end() ? nullptr : *found;
}

IWindowWrapper* IWindowWrapper::Default()
{
    Registry& registry = Windows();
    std::lock_guard lock(registry.mutex);
    return registry.windows.empty() ? nullptr : registry.windows.front();
}

void IWindowWrapper::Register(IWindowWrapper& window)
{
    Registry& registry = Windows();
    std::lock_guard lock(registry.mutex);
    // A second registration changes nothing, so a window keeps its original place.
    if (std::ranges::find(registry.windows, &window) == registry.windows.end()) {
        registry.windows.push_back(&window);
    }
}

void IWindowWrapper::Unregister(IWindowWrapper& window)
{
    Registry& registry = Windows();
    std::lock_guard lock(registry.mutex);
    // Keeps the order of the rest: with A, B and C registered, removing A makes B the default.
    std::erase(registry.windows, &window);
}

} // namespace Framework::Controls
