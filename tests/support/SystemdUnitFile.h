#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Reads a unit file the way systemd does, as far as the tests need: sections, keys, and the
// quoting of ExecStart= and Environment= words.
namespace TestSupport::SystemdUnitFile {

// Each section's keys in order, a key as often as it is given.
using Unit = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

Unit ParseUnit(const std::filesystem::path& file);
std::vector<std::string> Values(const Unit& unit, const std::string& section, const std::string& key);
// The words of ExecStart=: specifiers undone in every word, variables after the program only.
std::vector<std::string> ExecStartWords(const std::string& value);
// The one NAME=value word of Environment=.
std::string EnvironmentWord(const std::string& value);

} // namespace TestSupport::SystemdUnitFile
