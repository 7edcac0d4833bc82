#pragma once

#include "platform/background/BackgroundTaskEntry.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Platform::Background {

// The registrations as one small text file: a header line, then one line a task with its name,
// entry point, period in minutes and "periodic" or "one-shot", separated by tabs. Only the
// application writes it; every write replaces the whole file atomically, so a reader in another
// process always finds a complete list.
class BackgroundTaskStore {
public:
    explicit BackgroundTaskStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    // A missing file is an empty list. Throws BackgroundTaskStore::Corrupt when the file is not
    // one that Save wrote, std::filesystem::filesystem_error when it cannot be read.
    std::vector<BackgroundTaskEntry> Load() const;
    // Owner-only; throws std::filesystem::filesystem_error.
    void Save(const std::vector<BackgroundTaskEntry>& entries) const;

    class Corrupt : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

private:
    std::filesystem::path file_;
};

} // namespace Platform::Background
