#pragma once

#include "ScopedEnvironment.h"

#include <filesystem>

namespace TestSupport {

// A fresh, empty package root for one test: ZANDRELL_HOME points at a new temporary folder,
// which is removed with everything in it at the end of the scope.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    ScopedEnvironment environment_;
};

// A new empty temporary folder, removed at the end of the scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The path of a helper program built from tests/<layer>/tools.
std::filesystem::path ToolPath(const std::string& name);
// A file or folder under tests/.
std::filesystem::path SourcePath(const std::string& relative);

} // namespace TestSupport
