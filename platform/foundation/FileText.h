#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Whole small files of the programs' own state, read through one descriptor.
class FileText {
public:
    enum class Symlink { Follow, Absent };

    FileText() = delete;

    // Nothing when the file does not exist, nor with Symlink::Absent when a symlink stands in
    // its place. Throws std::filesystem::filesystem_error with `what` on any other failure.
    static std::optional<std::string> Read(const std::filesystem::path& file, const char* what,
                                           Symlink symlink = Symlink::Follow);
};

} // namespace Platform
