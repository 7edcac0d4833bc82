/*
 * Prepares the settings of a package root and reads back what runs left there. Most methods build
 * a path under root_ and pass it to Contents(), which tells a missing file from an empty one.
 * SwitchEveryAlertOn() instead saves through the settings helper and ignores root_, so the
 * intended home must already be in effect.
 */
#include "RunScene.h"

#include "shared/ApplicationSettingsHelper.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace BackgroundTaskTests {

RunScene::RunScene(std::filesystem::path root) : root_(std::move(root)) {}

void RunScene::CorruptSettings() const
{
    std::filesystem::create_directories(root_ / "Settings");
    // The explicit length of 12 keeps the embedded null and the byte after it; the file comes to
    // 3012 bytes.
    std::ofstream(root_ / "Settings" / "local.sqlite", std::ios::binary)
        << std::string("\x13\x37 garbage\0\xff", 12) << std::string(3000, '\x7f');
}

void RunScene::BlockSettings() const
{
    std::filesystem::create_directories(root_ / "Settings" / "local.sqlite");
}

void RunScene::SwitchEveryAlertOn(double previousPercent)
{
    for (const char* key : {"IsBattFullNotifOn", "IsBattLowNotifOn", "IsBattGrtPerNotifOn", "IsBattLessPerNotifOn",
                            "IsBattGrtDisRateNotifOn", "IsBattRemDisTimeNotifOn", "IsBattRemCharTimeSetNotifOn"}) {
        Shared::ApplicationSettingsHelper::SaveSettingsValue(key, true);
    }
    Shared::ApplicationSettingsHelper::SaveSettingsValue("BatteryCurrentPercentage", previousPercent);
}

std::filesystem::path RunScene::HandOffFile() const
{
    return root_ / "LocalState" / "bgbatteryfile.txt";
}

std::optional<std::string> RunScene::HandOff() const
{
    return Contents(HandOffFile());
}

std::optional<std::string> RunScene::Tile(const std::string& tag) const
{
    return Contents(root_ / "Platform" / "tiles" / (tag + ".xml"));
}

std::optional<std::string> RunScene::Badge() const
{
    return Contents(root_ / "Platform" / "badge.xml");
}

std::vector<int> RunScene::ToastIds() const
{
    // A missing log reads as no toasts. The string stays a named local because the regex iterators
    // point into it.
    const std::string log = Contents(root_ / "Platform" / "notifications.log").value_or("");
    std::vector<int> ids;
    const std::regex id("conversationId=([0-9]+)");
    for (auto match = std::sregex_iterator(log.begin(), log.end(), id); match != std::sregex_iterator(); ++match) {
        ids.push_back(std::stoi((*match)[1]));
    }
    return ids;
}

std::optional<std::string> RunScene::Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file inserts nothing and sets failbit on text, yet str() still returns an empty
    // string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

} // namespace BackgroundTaskTests
