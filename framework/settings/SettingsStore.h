#pragma once

#include "framework/settings/SettingsConverter.h"
#include "platform/storage/ApplicationDataContainer.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Framework::Settings {

// Typed settings in a settings container, one entry per key. An entry is a composite holding
// the value's JSON text under "Value"; a text longer than 8000 characters is held as "Count"
// slices "Part0", "Part1", ... of 8000 characters instead. Reading accepts either form.
// Every write replaces the whole entry. Nothing is cached and nothing is caught: a failing
// container throws Platform::Storage::SettingsStoreError, an entry of another form or a JSON
// text that does not convert (or nests deeper than MaxJsonDepth) throws SettingsFormatError.
class SettingsStore {
public:
    static constexpr std::size_t SliceLength = 8000;
    // A setting is a plain value; a stored JSON text that nests deeper is refused unparsed.
    static constexpr std::size_t MaxJsonDepth = 64;

    // The local settings of the current package data.
    SettingsStore();
    explicit SettingsStore(Platform::Storage::ApplicationDataContainer container);

    // The default when the container has no entry under the key.
    template <class T, class Converter = SettingsConverter<T>>
    T Read(const std::string& key, const T& otherwise) const
    {
        const std::optional<nlohmann::json> json = ReadJson(key);
        return json ? Converter::FromJson(*json) : otherwise;
    }

    template <class T, class Converter = SettingsConverter<T>>
    void Write(const std::string& key, const T& value)
    {
        WriteJson(key, Converter::ToJson(value));
    }

    // The entry's JSON; nothing when there is no entry.
    std::optional<nlohmann::json> ReadJson(const std::string& key) const;
    void WriteJson(const std::string& key, const nlohmann::json& value);

private:
    Platform::Storage::ApplicationDataContainer container_;
};

} // namespace Framework::Settings
