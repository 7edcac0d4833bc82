#include "platform/storage/ApplicationData.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Platform::Storage {

namespace {

constexpr mode_t OwnerOnlyFolder = 0700;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path HomeFolder()
{
    if (std::string home = Environment("HOME"); !home.empty()) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    throw std::runtime_error("cannot find the home folder: HOME is not set and the user has no entry");
}

// Drops the group's and others' bits of a folder this user owns. A symlink in the folder's
// place is left alone, and so is what it points at; so is a folder of another user.
void TightenFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0) {
        // A folder that cannot be tightened (read-only file system) still serves.
        (void)::fchmod(fd, status.st_mode & OwnerOnlyFolder);
    }
    ::close(fd);
}

std::filesystem::path PackageRoot()
{
    if (std::string home = Environment("ZANDRELL_HOME"); !home.empty()) {
        return std::filesystem::absolute(home);
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and is to be ignored.
    if (std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "zandrell";
    }
    return std::filesystem::absolute(HomeFolder() / ".local" / "share" / "zandrell");
}

} // namespace

ApplicationData::ApplicationData(std::filesystem::path root) : root_(std::move(root)) {}

ApplicationData ApplicationData::Current()
{
    return ApplicationData(PackageRoot());
}

std::filesystem::path ApplicationData::LocalFolder() const
{
    EnsureFolder(root_);
    return EnsureFolder(root_ / "LocalState");
}

std::filesystem::path ApplicationData::SettingsFolder() const
{
    EnsureFolder(root_);
    return EnsureFolder(root_ / "Settings");
}

std::filesystem::path ApplicationData::PlatformFolder() const
{
    EnsureFolder(root_);
    return EnsureFolder(root_ / "Platform");
}

// The containers create the Settings folder on their first write, so a read creates nothing.
ApplicationDataContainer ApplicationData::LocalSettings() const
{
    return ApplicationDataContainer(root_ / "Settings" / "local.sqlite");
}

ApplicationDataContainer ApplicationData::RoamingSettings() const
{
    return ApplicationDataContainer(root_ / "Settings" / "roaming.sqlite");
}

std::filesystem::path ApplicationData::EnsureFolder(const std::filesystem::path& folder)
{
    return EnsureFolder(folder, true);
}

std::filesystem::path ApplicationData::EnsureFolder(const std::filesystem::path& folder, bool tighten)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            throw std::filesystem::filesystem_error("not a folder", folder,
                                                    std::make_error_code(std::errc::not_a_directory));
        }
        // Made by an older version, by hand or under a loose umask: the data is the user's alone.
        // Never the folders above it, which are not the package's.
        // The look above already tells a folder that needs nothing, the usual case on every call.
        if (tighten && (status.st_mode & 077) != 0 && status.st_uid == ::geteuid()) {
            TightenFolder(folder);
        }
        return folder;
    }
    if (const std::filesystem::path parent = folder.parent_path(); !parent.empty() && parent != folder) {
        EnsureFolder(parent, false);
    }
    if (::mkdir(folder.c_str(), OwnerOnlyFolder) != 0) {
        const int error = errno;
        // Another process may have made it meanwhile; that one is as good as ours.
        if (error == EEXIST && ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            return folder;
        }
        throw std::filesystem::filesystem_error("cannot create the folder", folder,
                                                std::error_code(error, std::generic_category()));
    }
    // The umask may have taken away the owner's own bits.
    if (::chmod(folder.c_str(), OwnerOnlyFolder) != 0) {
        throw std::filesystem::filesystem_error("cannot restrict the folder to its owner", folder,
                                                std::error_code(errno, std::generic_category()));
    }
    return folder;
}

} // namespace Platform::Storage
