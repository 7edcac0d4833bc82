#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace BackgroundTaskTests {

// A package root that background runs write into: set it up, then read what the runs left,
// the way the application and the desktop would find it.
class RunScene {
public:
    explicit RunScene(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Garbage where the settings store lives.
    void CorruptSettings() const;
    // A folder where the local settings file should be: a store that cannot be opened at all.
    void BlockSettings() const;
    // Every alert rule on, with the percentage the previous run recorded; written to the
    // package root that ZANDRELL_HOME names.
    static void SwitchEveryAlertOn(double previousPercent);

    std::filesystem::path HandOffFile() const;
    std::optional<std::string> HandOff() const;
    std::optional<std::string> Tile(const std::string& tag) const;
    std::optional<std::string> Badge() const;
    // The conversation ids of the recorded toasts, in order.
    std::vector<int> ToastIds() const;

    // Nothing when the file cannot be read.
    static std::optional<std::string> Contents(const std::filesystem::path& file);

private:
    std::filesystem::path root_;
};

} // namespace BackgroundTaskTests
