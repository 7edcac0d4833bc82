// A typed setting's stored JSON text, whole under "Value" or in slices, read as every type a
// setting has and written back.
#include "framework/settings/SettingsConverter.h"
#include "framework/settings/SettingsFormatError.h"
#include "framework/settings/SettingsStore.h"
#include "fuzz/support/Check.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/storage/ApplicationDataContainer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using Framework::Settings::SettingsFormatError;
using Framework::Settings::SettingsStore;
using Platform::CompositeValue;
using Platform::Object;
using Platform::Storage::ApplicationDataContainer;

namespace {

constexpr const char* Key = "SS_BattGrtPercent";

// The entry as an older version, another writer or damage may have left it.
CompositeValue Entry(FuzzedDataProvider& input)
{
    CompositeValue entry;
    const int form = input.ConsumeIntegralInRange<int>(0, 3);
    if (form == 0) {
        entry.Insert("Value", input.ConsumeRemainingBytesAsString());
        return entry;
    }
    // Slices; the count as either integer kind, and now and then wrong.
    const int slices = input.ConsumeIntegralInRange<int>(0, 4);
    std::int64_t count = slices;
    if (form == 3) {
        count = input.ConsumeIntegralInRange<std::int64_t>(-2, 6);
    }
    for (int slice = 0; slice < slices; ++slice) {
        std::string text =
            slice + 1 == slices ? input.ConsumeRemainingBytesAsString() : input.ConsumeRandomLengthString(32);
        entry.Insert("Part" + std::to_string(slice), std::move(text));
    }
    if (form == 1) {
        entry.Insert("Count", static_cast<std::int32_t>(count));
    } else {
        entry.Insert("Count", count);
    }
    return entry;
}

template <class T>
void ReadAs(const SettingsStore& store, const T& otherwise)
{
    try {
        (void)store.Read<T>(Key, otherwise);
    } catch (const SettingsFormatError&) {
        // An entry that does not convert, as documented.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One container for the whole run: each input replaces the entry as a whole.
    static const Fuzz::ScratchFolder folder("settings-json");
    static ApplicationDataContainer container(folder.Path() / "settings.dat");
    FuzzedDataProvider input(data, size);
    container.Insert(Key, Object(Entry(input)));

    SettingsStore store(container);
    ReadAs<bool>(store, false);
    ReadAs<std::int32_t>(store, 0);
    ReadAs<std::string>(store, std::string());
    ReadAs<Platform::TimeSpan>(store, Platform::TimeSpan());

    std::optional<nlohmann::json> json;
    try {
        json = store.ReadJson(Key);
    } catch (const SettingsFormatError&) {
        return 0;
    }
    FUZZ_CHECK(json.has_value());
    // What was read is written back in the store's own form and reads back the same.
    try {
        store.WriteJson(Key, *json);
    } catch (const SettingsFormatError&) {
        return 0; // not writable as JSON text (a string of invalid UTF-8)
    }
    const std::optional<nlohmann::json> again = store.ReadJson(Key);
    // Compared as text: a number too large for a double reads as infinity, which JSON writes as null.
    FUZZ_CHECK(again.has_value() && again->dump() == json->dump());
    return 0;
}
