#pragma once

namespace Framework::Controls {
class IHamburgerMenu;
}

namespace Zandrell::Services::SettingsServices {

// Where the theme setter finds the shell's hamburger menu without knowing the shell, which is a
// Qt page: each shell registers its menu when it is constructed (the last one wins) and
// unregisters it when it goes.
class ShellMenuRegistry {
public:
    static void Register(Framework::Controls::IHamburgerMenu& menu) noexcept;
    // Only when it is still the registered one.
    static void Unregister(Framework::Controls::IHamburgerMenu& menu) noexcept;
    // Null when no shell has registered one.
    static Framework::Controls::IHamburgerMenu* Current() noexcept;
};

} // namespace Zandrell::Services::SettingsServices
