#pragma once

#include "platform/storage/ApplicationDataContainer.h"

#include <filesystem>

namespace Platform::Storage {

// Where the package keeps its data. The root is $ZANDRELL_HOME when set, else
// $XDG_DATA_HOME/zandrell, else ~/.local/share/zandrell; it is read afresh on every call, so a
// test sets the variable and gets a fresh tree. Folders are created owner-only on first use, and
// the root and the folder asked for are tightened to owner-only when they are the user's own.
class ApplicationData {
public:
    static ApplicationData Current();

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path LocalFolder() const;    // Root/LocalState
    std::filesystem::path SettingsFolder() const; // Root/Settings
    std::filesystem::path PlatformFolder() const; // Root/Platform

    ApplicationDataContainer LocalSettings() const;   // Settings/local.sqlite
    ApplicationDataContainer RoamingSettings() const; // Settings/roaming.sqlite

    // Creates the folder (and its parents under the root) with mode 0700 when missing; an
    // existing one that this user owns loses its group and other bits (not through a symlink).
    static std::filesystem::path EnsureFolder(const std::filesystem::path& folder);

    explicit ApplicationData(std::filesystem::path root);

private:
    static std::filesystem::path EnsureFolder(const std::filesystem::path& folder, bool tighten);

    std::filesystem::path root_;
};

} // namespace Platform::Storage
