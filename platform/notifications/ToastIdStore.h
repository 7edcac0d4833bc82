#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Notifications {

// The desktop-notification id last shown for each tag and group, kept in a file because every
// background run is a new process. Two processes saving at once may lose one of the ids; the
// next toast then appears beside the old one instead of replacing it.
class ToastIdStore {
public:
    struct Entry {
        std::string Server;
        std::uint32_t Id = 0;
    };

    explicit ToastIdStore(std::filesystem::path file);

    // Nothing when none is kept (an unreadable file keeps none).
    std::optional<Entry> Lookup(const std::string& tag, const std::string& group) const;
    void Save(const std::string& tag, const std::string& group, const Entry& entry);

private:
    std::filesystem::path file_;
};

} // namespace Platform::Notifications
