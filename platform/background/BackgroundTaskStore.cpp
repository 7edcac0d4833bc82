#include "platform/background/BackgroundTaskStore.h"

#include "platform/background/AtomicFile.h"
#include "platform/foundation/FileText.h"

#include <charconv>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace Platform::Background {

namespace {

constexpr std::string_view Header = "zandrell background tasks 1";
constexpr std::string_view Periodic = "periodic";
constexpr std::string_view OneShot = "one-shot";
constexpr mode_t OwnerOnlyFile = 0600;

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

} // namespace

BackgroundTaskStore::BackgroundTaskStore(std::filesystem::path file) : file_(std::move(file)) {}

std::vector<BackgroundTaskEntry> BackgroundTaskStore::Load() const
{
    const std::optional<std::string> text = FileText::Read(file_, "cannot read the background task registrations");
    if (!text) {
        return {};
    }

    std::istringstream lines(*text);
    std::string line;
    int number = 1;
    const auto corrupt = [&](const std::string& why) {
        return Corrupt("the background task registrations in " + file_.string() + " are corrupt: line " +
                       std::to_string(number) + ": " + why);
    };
    if (!std::getline(lines, line) || line != Header) {
        throw corrupt("expected the header \"" + std::string(Header) + "\"");
    }
    std::vector<BackgroundTaskEntry> entries;
    std::set<std::string> names;
    while (std::getline(lines, line)) {
        ++number;
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != 4) {
            throw corrupt("expected 4 fields separated by tabs, found " + std::to_string(fields.size()));
        }
        std::uint32_t minutes = 0;
        const std::string& period = fields[2];
        const auto [end, error] = std::from_chars(period.data(), period.data() + period.size(), minutes);
        if (error != std::errc() || end != period.data() + period.size() || minutes == 0) {
            throw corrupt("the period \"" + period + "\" is not a whole number of minutes above 0");
        }
        if (fields[3] != Periodic && fields[3] != OneShot) {
            throw corrupt("expected \"periodic\" or \"one-shot\", found \"" + fields[3] + "\"");
        }
        BackgroundTaskEntry entry{fields[0], fields[1], TimeTrigger(minutes, fields[3] == OneShot)};
        if (const std::string fault = entry.Fault(); !fault.empty()) {
            throw corrupt(fault);
        }
        if (!names.insert(entry.Name).second) {
            throw corrupt("the task \"" + entry.Name + "\" is listed twice");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void BackgroundTaskStore::Save(const std::vector<BackgroundTaskEntry>& entries) const
{
    std::string text(Header);
    text += '\n';
    for (const BackgroundTaskEntry& entry : entries) {
        text += entry.Name + '\t' + entry.TaskEntryPoint + '\t' + std::to_string(entry.Trigger.FreshnessTime()) + '\t' +
                std::string(entry.Trigger.OneShot() ? OneShot : Periodic) + '\n';
    }
    AtomicFile::Write(file_, text, OwnerOnlyFile);
}

} // namespace Platform::Background
