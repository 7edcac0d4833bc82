#pragma once

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace Platform::Background {

// Replaces a file's whole content so that a reader in another process sees the old text or
// the new, never a part: written to a temporary file beside it, flushed, then renamed over it.
class AtomicFile {
public:
    AtomicFile() = delete;

    // Throws std::filesystem::filesystem_error; the temporary file is gone afterwards either way.
    static void Write(const std::filesystem::path& file, std::string_view text, mode_t mode);
};

} // namespace Platform::Background
