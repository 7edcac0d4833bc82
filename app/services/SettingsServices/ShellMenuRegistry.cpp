/*
 * Keeps one process-wide pointer to the current menu, which it does not own; release stores paired
 * with the acquire load let another thread see the menu as it was when registered.
 */
#include "app/services/SettingsServices/ShellMenuRegistry.h"

#include <atomic>

namespace Zandrell::Services::SettingsServices {

namespace {

std::atomic<Framework::Controls::IHamburgerMenu*> registeredMenu{nullptr};

} // namespace

void ShellMenuRegistry::Register(Framework::Controls::IHamburgerMenu& menu) noexcept
{
    registeredMenu.store(&menu, std::memory_order_release);
}

void ShellMenuRegistry::Unregister(Framework::Controls::IHamburgerMenu& menu) noexcept
{
    // A local copy is needed because a failed exchange overwrites it. If A registers, then B, then
    // A unregisters, the comparison fails and B stays registered.
    Framework::Controls::IHamburgerMenu* expected = &menu;
    registeredMenu.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

Framework::Controls::IHamburgerMenu* ShellMenuRegistry::Current() noexcept
{
    return registeredMenu.load(std::memory_order_acquire);
}

} // namespace Zandrell::Services::SettingsServices
