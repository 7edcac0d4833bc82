#include "PowerSupplyTree.h"

#include <fstream>
#include <stdexcept>

std::filesystem::path PowerSupplyTree::Fixture(const std::string& name)
{
    return TestSupport::SourcePath("platform/fixtures/power_supply/" + name);
}

void PowerSupplyTree::Write(const std::string& supply, const std::string& attribute, const std::string& value) const
{
    const std::filesystem::path folder = Path() / supply;
    std::filesystem::create_directories(folder);
    const std::filesystem::path partial = folder / ("." + attribute + ".partial");
    {
        std::ofstream out(partial, std::ios::trunc);
        out << value << '\n';
        if (!out) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, folder / attribute);
}

void PowerSupplyTree::WriteBattery(const std::string& supply, const Attributes& attributes) const
{
    Write(supply, "type", "Battery");
    for (const auto& [attribute, value] : attributes) {
        Write(supply, attribute, value);
    }
}
