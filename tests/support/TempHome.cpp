/*
 * Creates uniquely named folders for tests, deletes them in destructors, and resolves helper and
 * source paths against compile-time directories.
 */
#include "TempHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

namespace {
std::filesystem::path MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrell-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
    // afterwards holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}
} // namespace

// path_ is declared before environment_, so the folder exists before its path is read here.
TempHome::TempHome() : path_(MakeTempFolder()), environment_("ZANDRELL_HOME", path_.string()) {}

TempHome::~TempHome()
{
    // The error_code overload reports a failed removal here instead of throwing filesystem_error,
    // which would end the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TempFolder::TempFolder() : path_(MakeTempFolder()) {}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ToolPath(const std::string& name)
{
    // An absolute name would replace the tool directory, not extend it.
    return std::filesystem::path(ZANDRELL_TEST_TOOL_DIR) / name;
}

std::filesystem::path SourcePath(const std::string& relative)
{
    return std::filesystem::path(ZANDRELL_TEST_SOURCE_DIR) / relative;
}

} // namespace TestSupport
