#pragma once

#include "support/TempHome.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A power-supply class folder written by a test, one attribute file at a time.
class PowerSupplyTree {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    // The checked-in tree tests/platform/fixtures/power_supply/<name>.
    static std::filesystem::path Fixture(const std::string& name);

    const std::filesystem::path& Path() const { return folder_.Path(); }
    // Replaces the file whole, so a reader on another thread never sees it half written.
    void Write(const std::string& supply, const std::string& attribute, const std::string& value) const;
    // A supply of type "Battery" with these attributes.
    void WriteBattery(const std::string& supply, const Attributes& attributes) const;

private:
    TestSupport::TempFolder folder_;
};
