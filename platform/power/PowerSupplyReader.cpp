/*
 * Reads the batteries listed in a Linux power_supply folder and folds them into one
 * BatterySnapshot. Read finds the supplies, turns each battery's folder into a Cell in mWh and mW,
 * then Combine adds up the cells, works out the percentage and settles the status. A number that
 * cannot be read, parsed or computed travels as an empty Value, and one empty Value empties the
 * sum it enters. Nothing is cached, so each Read opens the files again.
 */
#include "platform/power/PowerSupplyReader.h"

#include "platform/foundation/DebugLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Platform::Power {

namespace {

namespace fs = std::filesystem;
using Value = std::optional<std::int64_t>;

// Below this energy_full (µWh) a driver's energy attributes are not trusted and the charge
// attributes are used instead.
constexpr std::int64_t MinimumEnergyFull = 10'000;
// An exclusive bound: a voltage must be above 1 V to be used.
constexpr std::int64_t MinimumDesignVoltage = 1'000'000; // µV
// 10 V, for a battery without a usable voltage file; 5,000,000 µAh then counts as 50,000 mWh.
constexpr std::int64_t FallbackDesignVoltage = 10'000'000;
constexpr std::int64_t MicroAmpVoltsPerMilliwatt = 1'000'000'000; // µAh x µV per mWh, µA x µV per mW
// A battery with an unknown state counts as idle from this level on, whether or not mains is
// online.
constexpr double IdleFromPercent = 90.0;

// The battery's own word for its state; "unknown" is settled from the charge level and mains.
enum class Reported { Charging, Discharging, Idle, Unknown };

struct StatusText {
    std::string_view text; // lower case
    Reported reported;
};

constexpr std::array<StatusText, 5> StatusTexts{{
    {"charging", Reported::Charging},
    {"discharging", Reported::Discharging},
    {"full", Reported::Idle},
    {"not charging", Reported::Idle},
    {"unknown", Reported::Unknown},
}};

std::optional<std::string> ReadText(const fs::path& file)
{
    // O_CLOEXEC keeps the descriptor out of programs the process may start meanwhile.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    // A sysfs attribute is at most one page.
    std::array<char, 4096> buffer{};
    std::size_t length = 0;
    bool failed = false;
    // A read may return fewer bytes than asked for, so this goes on until the end of the file or a
    // full buffer. A call interrupted by a signal is repeated.
    while (length < buffer.size()) {
        const ssize_t count = ::read(fd, buffer.data() + length, buffer.size() - length);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            failed = true;
        }
        if (count <= 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    ::close(fd);
    // Bytes read before an error are dropped, so a partial number is never parsed.
    if (failed) {
        return std::nullopt;
    }
    std::string_view text(buffer.data(), length);
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    // sysfs values end in a newline, which ReadNumber would otherwise refuse as a trailing
    // character.
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ReadWord(const fs::path& file)
{
    // An unreadable file becomes an empty word, which matches none of the words compared below.
    return Lower(ReadText(file).value_or(std::string()));
}

Value ReadNumber(const fs::path& file)
{
    const auto text = ReadText(file);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number: "12abc" stops early and is refused, and a value beyond 64
    // bits sets the error.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Drops the sign a driver may give its readings; Combine sets the direction from the status
// instead. The lowest 64-bit value has no positive counterpart and becomes nothing.
Value Magnitude(Value value)
{
    if (!value || *value == std::numeric_limits<std::int64_t>::min()) {
        return std::nullopt;
    }
    return std::abs(*value);
}

Value MultiplyDivide(Value a, Value b, std::int64_t divisor)
{
    std::int64_t product = 0;
    // An overflowing product gives nothing instead of a wrapped value. For example, 5,000,000 µAh
    // at 11,000,000 µV, divided by 1,000,000,000, gives 55,000 mWh.
    if (!a || !b || __builtin_mul_overflow(*a, *b, &product)) {
        return std::nullopt;
    }
    return product / divisor;
}

// A missing operand makes the sum missing, so a total never silently leaves a battery out.
Value Add(Value a, Value b)
{
    std::int64_t sum = 0;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) {
        return std::nullopt;
    }
    return sum;
}

// A value that does not fit 32 bits is reported as absent, not cut down to fit.
std::optional<std::int32_t> Narrow(Value value)
{
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<double> PercentOf(Value remaining, Value full)
{
    if (!remaining || !full || *full == 0) {
        return std::nullopt;
    }
    return static_cast<double>(*remaining) / static_cast<double>(*full) * 100.0;
}

// One battery in mWh and mW; the rate is a magnitude.
struct Cell {
    Reported reported = Reported::Unknown;
    Value design;
    Value full;
    Value remaining;
    Value rate;
    // Serves only when the summed energies give no percentage.
    std::optional<double> percent;
};

Reported ReadReported(const fs::path& folder)
{
    const std::string word = ReadWord(folder / "status");
    for (const StatusText& entry : StatusTexts) {
        if (word == entry.text) {
            return entry.reported;
        }
    }
    return Reported::Unknown;
}

std::int64_t DesignVoltage(const fs::path& folder)
{
    // In order of preference; the first voltage above the minimum wins, and a missing file passes
    // on to the next.
    for (const char* name : {"voltage_max_design", "voltage_min_design", "voltage_now"}) {
        const Value voltage = ReadNumber(folder / name);
        if (voltage && *voltage > MinimumDesignVoltage) {
            return *voltage;
        }
    }
    return FallbackDesignVoltage;
}

Cell ReadCell(const fs::path& folder)
{
    const auto number = [&folder](const std::string& name) { return ReadNumber(folder / name); };

    // One unit system per battery: a driver that offers both may fill only one of them well.
    const Value energyFull = number("energy_full");
    // A missing energy_full counts like one that is too small: the whole battery switches to its
    // charge attributes.
    const bool energyMode = energyFull && *energyFull >= MinimumEnergyFull;
    const std::string prefix = energyMode ? "energy_" : "charge_";
    // The 0 is never used, since energy values are converted without a voltage.
    const std::int64_t voltage = energyMode ? 0 : DesignVoltage(folder);
    const auto toMilliwattHours = [&](Value raw) -> Value {
        if (energyMode) {
            return raw ? Value(*raw / 1000) : std::nullopt;
        }
        return MultiplyDivide(raw, voltage, MicroAmpVoltsPerMilliwatt);
    };

    const Value rawFull = number(prefix + "full");
    Value rawNow = number(prefix + "now");
    const Value capacity = number("capacity");
    // Without a "now" file the level is estimated from the percentage: a full charge of 4,000,000
    // µAh at capacity 50 gives 2,000,000 µAh.
    if (!rawNow && capacity) {
        rawNow = MultiplyDivide(rawFull, capacity, 100);
    }

    Cell cell;
    cell.reported = ReadReported(folder);
    cell.design = toMilliwattHours(number(prefix + "full_design"));
    cell.full = toMilliwattHours(rawFull);
    cell.remaining = toMilliwattHours(rawNow);
    if (energyMode) {
        const Value power = Magnitude(number("power_now"));
        cell.rate = power ? Value(*power / 1000) : std::nullopt;
    } else {
        // Power is taken at the present voltage, not the design voltage: 2,000,000 µA at
        // 12,000,000 µV is 24,000 mW.
        cell.rate = MultiplyDivide(Magnitude(number("current_now")), Magnitude(number("voltage_now")),
                                   MicroAmpVoltsPerMilliwatt);
    }
    cell.percent = PercentOf(cell.remaining, cell.full);
    // The driver's own percentage steps in when remaining or full is missing, or full is zero.
    if (!cell.percent && capacity) {
        cell.percent = static_cast<double>(*capacity);
    }
    return cell;
}

struct Supplies {
    std::vector<fs::path> batteries;
    bool mainsOnline = false;
};

Supplies FindSupplies(const fs::path& folder)
{
    Supplies supplies;
    std::error_code error;
    // The error_code forms do not throw on a folder that cannot be opened or listed further; the
    // supplies found so far are used.
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path& supply = it->path();
        const std::string type = ReadWord(supply / "type");
        if (type == "mains") {
            const Value online = ReadNumber(supply / "online");
            // One adapter online is enough, whatever the others say.
            supplies.mainsOnline = supplies.mainsOnline || (online && *online != 0);
        } else if (type == "battery") {
            // Missing scope means a system battery; device batteries are mice, pens, headsets.
            const Value present = ReadNumber(supply / "present");
            // A battery counts as present unless its file says 0; a missing file does not exclude
            // it.
            if (ReadWord(supply / "scope") != "device" && !(present && *present == 0)) {
                supplies.batteries.push_back(supply);
            }
        }
    }
    // Directory order is unspecified; sorting handles the batteries in the same order at each
    // read.
    std::sort(supplies.batteries.begin(), supplies.batteries.end());
    return supplies;
}

// One charging battery outweighs a discharging one, and either outweighs idle and unknown ones.
// Expects at least one cell.
BatteryStatus Settle(const std::vector<Cell>& cells, std::optional<double> percent, bool mainsOnline)
{
    const auto any = [&cells](Reported reported) {
        return std::any_of(cells.begin(), cells.end(), [reported](const Cell& c) { return c.reported == reported; });
    };
    if (any(Reported::Charging)) {
        return BatteryStatus::Charging;
    }
    if (any(Reported::Discharging)) {
        return BatteryStatus::Discharging;
    }
    if (!any(Reported::Unknown) || (percent && *percent >= IdleFromPercent)) {
        return BatteryStatus::Idle;
    }
    // Reached with an unknown battery below 90 percent, or with no known level: at 60 percent with
    // mains online this gives Charging, without mains Discharging.
    return mainsOnline ? BatteryStatus::Charging : BatteryStatus::Discharging;
}

BatterySnapshot Combine(const std::vector<Cell>& cells, bool mainsOnline)
{
    // The member pointer lets one loop add up whichever field is asked for.
    const auto sum = [&cells](Value Cell::*field) {
        Value total = 0;
        for (const Cell& cell : cells) {
            total = Add(total, cell.*field);
        }
        return total;
    };
    const Value remaining = sum(&Cell::remaining);
    const Value full = sum(&Cell::full);

    std::optional<double> percent = PercentOf(remaining, full);
    // Falls back to the plain mean of the batteries' own percentages, without weighing by size: 80
    // and 40 give 60. Read never passes an empty list, for which this test would hold and the
    // division would be by zero.
    if (!percent && std::all_of(cells.begin(), cells.end(), [](const Cell& c) { return c.percent.has_value(); })) {
        double total = 0;
        for (const Cell& cell : cells) {
            total += *cell.percent;
        }
        percent = total / static_cast<double>(cells.size());
    }

    const BatteryStatus status = Settle(cells, percent, mainsOnline);
    Value rate = sum(&Cell::rate);
    // The cells hold magnitudes, so the sign comes from the settled status: 12,000 mW becomes
    // -12,000 while discharging and stays positive otherwise.
    if (rate && status == BatteryStatus::Discharging) {
        rate = -*rate;
    }
    return BatterySnapshot(
        BatteryReport(status, {Narrow(sum(&Cell::design)), Narrow(full), Narrow(remaining), Narrow(rate)}), percent);
}

} // namespace

PowerSupplyReader::PowerSupplyReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path PowerSupplyReader::DefaultFolder()
{
    const char* overridden = std::getenv("ZANDRELL_POWER_SUPPLY");
    // A variable that is set but empty counts as unset.
    if (overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    return "/sys/class/power_supply";
}

BatterySnapshot PowerSupplyReader::Read() const
{
    try {
        const Supplies supplies = FindSupplies(folder_);
        if (supplies.batteries.empty()) {
            return BatterySnapshot();
        }
        std::vector<Cell> cells;
        for (const fs::path& battery : supplies.batteries) {
            cells.push_back(ReadCell(battery));
        }
        return Combine(cells, supplies.mainsOnline);
    } catch (...) {
        Platform::DebugLog::Swallowed("power");
        // Only allocation can fail here; a reading that cannot be made reads as no battery.
        return BatterySnapshot();
    }
}

} // namespace Platform::Power
