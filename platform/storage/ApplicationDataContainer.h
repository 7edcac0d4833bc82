#pragma once

#include "platform/foundation/Object.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Storage {

// Raised when a settings container cannot be read or written (unreadable or corrupt file, disk
// full, a value of a kind the container cannot hold). A failed write leaves the old value.
class SettingsStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A persistent map from text keys to values, shared by every process of the package. Each
// entry is replaced as a whole; the later of two writes wins; the kind of a value is kept.
// Storable kinds: Boolean, Int32, Int64, Double, String, and Composite of those kinds.
// Usable from any thread. A container is only a name: every container of one file in a process
// shares one kept connection, so making one per call costs nothing.
class ApplicationDataContainer {
public:
    explicit ApplicationDataContainer(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    bool HasKey(const std::string& key) const;
    // Nothing when the key is absent.
    std::optional<Object> Lookup(const std::string& key) const;
    // Adds or replaces the entry.
    void Insert(const std::string& key, const Object& value);
    // Whether there was an entry to remove.
    bool Remove(const std::string& key);
    // Reads and removes the entry in one step; nothing when absent.
    std::optional<Object> Take(const std::string& key);
    std::vector<std::string> Keys() const;

private:
    std::filesystem::path file_;
};

} // namespace Platform::Storage
