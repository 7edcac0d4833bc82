#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Notifications {

// File access of the notification state under Platform/. The application and its background
// runs are separate processes, so a reader sees a whole document or none, and appended
// entries never interleave. Failures throw std::filesystem::filesystem_error naming the file.
class NotificationFiles {
public:
    // Replaces the file at once (a temporary file renamed over it, so a symlink in its place is
    // replaced, never followed); the folder must exist.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view content);
    // Adds the text with one write to the end of the file, creating it owner-only; a symlink in
    // its place fails (ELOOP).
    static void Append(const std::filesystem::path& file, std::string_view text);
    // Nothing when the file does not exist.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Removing a file that is not there is no failure.
    static void Remove(const std::filesystem::path& file);
};

} // namespace Platform::Notifications
