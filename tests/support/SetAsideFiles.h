#pragma once

#include <filesystem>
#include <vector>

namespace TestSupport {

// The files that set-asides of the store left beside it ("<name>.damaged-..."), their logs,
// indexes and journals left out; in name order.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& store);

} // namespace TestSupport
