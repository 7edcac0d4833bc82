#include "platform/background/BackgroundTaskEntry.h"

#include <algorithm>

namespace Platform::Background {

namespace {

constexpr std::string_view UnitPrefix = "zandrell-";
// systemd refuses unit names longer than 255 characters; ".service" is the longer suffix.
constexpr std::size_t LongestName = 255 - UnitPrefix.size() - std::string_view(".service").size();

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == ':' || c == '-';
}

} // namespace

std::string BackgroundTaskEntry::NameFault(std::string_view name)
{
    if (name.empty()) {
        return "the task name is empty";
    }
    const std::string quoted = "the task name \"" + std::string(name) + "\"";
    if (name.size() > LongestName) {
        return quoted + " is longer than " + std::to_string(LongestName) + " characters";
    }
    // Also keeps the unit file paths inside the unit folder: no '/' can get in.
    if (!std::all_of(name.begin(), name.end(), IsNameCharacter)) {
        return quoted + " may hold only letters, digits, '_', '.', ':' and '-'";
    }
    return {};
}

std::string BackgroundTaskEntry::Fault() const
{
    if (std::string fault = NameFault(Name); !fault.empty()) {
        return fault;
    }
    if (TaskEntryPoint.empty()) {
        return "the entry point of task \"" + Name + "\" is empty";
    }
    for (const char c : TaskEntryPoint) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return "the entry point of task \"" + Name + "\" holds a control character";
        }
    }
    return {};
}

std::string BackgroundTaskEntry::TimerUnitName(std::string_view taskName)
{
    return std::string(UnitPrefix) + std::string(taskName) + ".timer";
}

std::string BackgroundTaskEntry::ServiceUnitName(std::string_view taskName)
{
    return std::string(UnitPrefix) + std::string(taskName) + ".service";
}

} // namespace Platform::Background
