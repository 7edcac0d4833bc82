#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// A file's bytes as they are on disk; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Replaces the file's bytes.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

} // namespace TestSupport
