#include "platform/notifications/TileUpdater.h"

#include "platform/notifications/NotificationFiles.h"
#include "platform/storage/ApplicationData.h"

#include <cstdio>
#include <system_error>
#include <utility>

namespace Platform::Notifications {

namespace {

constexpr const char* DocumentExtension = ".xml";

// A tag becomes a file name that cannot leave the folder or collide with another tag: bytes
// other than letters, digits, '-' and '_' are written as %XX; an empty tag is "%".
std::string FileStem(const std::string& tag)
{
    if (tag.empty()) {
        return "%";
    }
    std::string stem;
    for (const unsigned char c : tag) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (plain) {
            stem += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            stem += escaped;
        }
    }
    return stem;
}

// The documents are replaced and removed by name inside the folder; through a symlink that
// would be some other folder's files.
void RefuseSymlinkedFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::is_symlink(folder, error)) {
        throw std::filesystem::filesystem_error("the tile folder is a symlink", folder,
                                                std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
}

} // namespace

TileUpdater::TileUpdater(std::filesystem::path folder) : folder_(std::move(folder)) {}

void TileUpdater::EnableNotificationQueue(bool enable)
{
    queueEnabled_ = enable;
}

std::filesystem::path TileUpdater::DocumentFile(const std::string& tag) const
{
    return folder_ / (FileStem(tag) + DocumentExtension);
}

void TileUpdater::Update(const TileNotification& notification)
{
    if (!queueEnabled_) {
        Clear();
    }
    RefuseSymlinkedFolder(folder_);
    Storage::ApplicationData::EnsureFolder(folder_);
    NotificationFiles::WriteAtomically(DocumentFile(notification.Tag()), notification.Content().GetXml());
}

void TileUpdater::Clear()
{
    RefuseSymlinkedFolder(folder_);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_, error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory) {
            return;
        }
        throw std::filesystem::filesystem_error("cannot list the tile documents", folder_, error);
    }
    for (const std::filesystem::directory_entry& entry : entries) {
        if (entry.path().extension() == DocumentExtension) {
            NotificationFiles::Remove(entry.path());
        }
    }
}

} // namespace Platform::Notifications
