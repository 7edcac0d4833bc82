#include "SetAsideFiles.h"

#include <algorithm>
#include <string>

namespace TestSupport {

std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& store)
{
    std::vector<std::filesystem::path> found;
    const std::string prefix = store.filename().string() + ".damaged-";
    if (!std::filesystem::is_directory(store.parent_path())) {
        return found;
    }
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm") &&
            !name.ends_with("-journal")) {
            found.push_back(entry.path());
        }
    }
    std::ranges::sort(found);
    return found;
}

} // namespace TestSupport
