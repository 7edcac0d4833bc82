#pragma once

#include "platform/background/FileOperations.h"

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace Platform::Background {

// Replaces a file's whole content so that a reader in another process sees the old text or
// the new, never a part: written to a temporary file beside it, flushed, then renamed over it.
class AtomicFile {
public:
    AtomicFile() = delete;

    // Throws std::filesystem::filesystem_error; the temporary file is gone afterwards either way,
    // and the file keeps its old text unless the rename itself went through. A link at the path
    // is replaced, never followed.
    static void Write(const std::filesystem::path& file, std::string_view text, mode_t mode,
                      const FileOperations& operations = FileOperations::System());
};

} // namespace Platform::Background
