/*
 * Stores a JSON value as a composite entry of a settings container and reads it back. WriteJson
 * dumps the value, cuts the text with SliceEnd and inserts the finished entry in one call.
 * ReadJson looks the entry up, joins its text, checks the nesting and only then parses. Both
 * directions share the entry names and PartName, so changing one of those makes entries already
 * stored unreadable.
 */
#include "framework/settings/SettingsStore.h"

#include "framework/settings/SettingsFormatError.h"
#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationData.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Framework::Settings {

namespace {

constexpr const char* ValueName = "Value";
constexpr const char* CountName = "Count";
constexpr const char* PartPrefix = "Part";

std::string PartName(std::size_t index)
{
    return PartPrefix + std::to_string(index);
}

// UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80: 0xA9 matches, while
// the lead byte 0xC3 leaves 0xC0 and does not.
bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Longer texts in an error message are cut: a stored text may be as long as the file.
constexpr std::size_t MessageExcerpt = 160;

std::string Excerpt(std::string_view text)
{
    if (text.size() <= MessageExcerpt) {
        return std::string(text);
    }
    // The text is longer than 160 bytes here, so text[160] exists. If a two-byte character sits at
    // 159 and 160, the cut steps back to its lead byte and 159 bytes remain before the dots.
    std::size_t end = MessageExcerpt;
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

// Whether arrays and objects nest no deeper than the limit, strings not counted. Asked before
// parsing: the library's own handling of a value (printing it, comparing it) recurses.
bool NestsWithin(std::string_view text, std::size_t limit)
{
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character as well, so that an escaped quote does not end the
            // string and expose its brackets to the count.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 64th open bracket passes and the 65th returns false.
            if (++depth > limit) {
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 must not decrement, since the unsigned depth
            // would wrap; the parser rejects such text later.
            --depth;
        }
    }
    return true;
}

// Cuts after the given number of characters (code points), never inside one.
std::size_t SliceEnd(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    // Each pass takes one byte and its continuation bytes, so 8000 two-byte characters end at byte
    // 16000. Before the end of the text a pass always advances, which the loop in WriteJson needs
    // in order to finish.
    for (std::size_t characters = 0; end < text.size() && characters < SettingsStore::SliceLength; ++characters) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
    }
    return end;
}

std::string TextOf(const Platform::Object& member, const std::string& key, const std::string& name)
{
    if (!member.Is<std::string>()) {
        throw SettingsFormatError("the setting \"" + key + "\" holds no text under \"" + name + "\"");
    }
    return member.As<std::string>();
}

std::int64_t CountOf(const Platform::Object& count, const std::string& key)
{
    if (count.Is<std::int32_t>()) {
        return count.As<std::int32_t>();
    }
    if (count.Is<std::int64_t>()) {
        return count.As<std::int64_t>();
    }
    throw SettingsFormatError("the setting \"" + key + "\" holds no slice count");
}

std::string JoinedText(const Platform::CompositeValue& entry, const std::string& key)
{
    // A whole text wins over slices when an entry has both.
    if (entry.HasKey(ValueName)) {
        return TextOf(entry.Lookup(ValueName), key, ValueName);
    }
    if (!entry.HasKey(CountName)) {
        throw SettingsFormatError("the setting \"" + key + "\" holds neither \"Value\" nor \"Count\"");
    }
    const std::int64_t count = CountOf(entry.Lookup(CountName), key);
    std::string text;
    // Parts are joined in index order. A count of zero or less gives an empty text, which ReadJson
    // then reports as no JSON.
    for (std::int64_t index = 0; index < count; ++index) {
        const std::string name = PartName(static_cast<std::size_t>(index));
        text += TextOf(entry.Lookup(name), key, name);
    }
    return text;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(Platform::Storage::ApplicationData::Current().LocalSettings()) {}

SettingsStore::SettingsStore(Platform::Storage::ApplicationDataContainer container) : container_(std::move(container))
{}

std::optional<nlohmann::json> SettingsStore::ReadJson(const std::string& key) const
{
    const std::optional<Platform::Object> stored = container_.Lookup(key);
    if (!stored) {
        return std::nullopt;
    }
    if (!stored->Is<Platform::CompositeValue>()) {
        throw SettingsFormatError("the setting \"" + key + "\" is not a composite value");
    }
    const std::string text = JoinedText(stored->AsComposite(), key);
    if (!NestsWithin(text, MaxJsonDepth)) {
        throw SettingsFormatError("the setting \"" + key + "\" holds JSON nested deeper than " +
                                  std::to_string(MaxJsonDepth) + " levels");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw SettingsFormatError("the setting \"" + key + "\" holds no JSON text: " + Excerpt(error.what()));
    }
}

void SettingsStore::WriteJson(const std::string& key, const nlohmann::json& value)
{
    std::string text;
    try {
        // Throws for a string that is not valid UTF-8; nothing has been inserted yet, so the old
        // entry stays.
        text = value.dump();
    } catch (const nlohmann::json::exception& error) {
        throw SettingsFormatError("the setting \"" + key + "\" cannot be written as JSON: " + error.what());
    }
    Platform::CompositeValue entry;
    // 8000 characters still fit under one name; 8001 ASCII characters become Part0 with 8000,
    // Part1 with 1 and a Count of 2.
    if (SliceEnd(text, 0) == text.size()) {
        entry.Insert(ValueName, text);
    } else {
        std::size_t count = 0;
        for (std::size_t start = 0; start < text.size(); ++count) {
            const std::size_t end = SliceEnd(text, start);
            entry.Insert(PartName(count), text.substr(start, end - start));
            start = end;
        }
        entry.Insert(CountName, static_cast<std::int32_t>(count));
    }
    container_.Insert(key, Platform::Object(std::move(entry)));
}

} // namespace Framework::Settings
