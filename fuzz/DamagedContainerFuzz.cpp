// Any bytes as a settings container's file: every call either works or throws the store's
// documented error. A write that returns is not always read back: damage that SQLite does not
// notice (a torn index, a page it does not visit) can hide it, and the store trusts SQLite.
#include "framework/settings/SettingsFormatError.h"
#include "framework/settings/SettingsStore.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationDataContainer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Framework::Settings::SettingsFormatError;
using Framework::Settings::SettingsStore;
using Platform::Object;
using Platform::Storage::ApplicationDataContainer;
using Platform::Storage::SettingsStoreError;

namespace {

template <class Call>
void Tolerate(Call&& call)
{
    try {
        call();
    } catch (const SettingsStoreError&) {
        // The container cannot be read or written, as documented.
    } catch (const SettingsFormatError&) {
        // An entry that is no typed setting, as documented.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Fuzz::ScratchFolder folder("damaged-container");
    folder.Empty();
    const std::string name = "settings.dat";
    folder.Write(name, std::string_view(reinterpret_cast<const char*>(data), size));
    ApplicationDataContainer container(folder.Path() / name);

    Tolerate([&] {
        for (const std::string& key : container.Keys()) {
            (void)container.HasKey(key);
            (void)container.Lookup(key);
            Tolerate([&] { (void)SettingsStore(container).ReadJson(key); });
        }
    });
    Tolerate([&] { (void)container.Lookup("AppTheme"); });
    Tolerate([&] { (void)SettingsStore(container).Read<std::int32_t>("SS_BattGrtPercent", 98); });
    Tolerate([&] {
        container.Insert("BattGrtDisRateValue", Object(std::int32_t{40}));
        (void)container.Lookup("BattGrtDisRateValue");
    });
    Tolerate([&] {
        SettingsStore store(container);
        store.Write<std::string>("AppLiveTile", "smily");
        (void)store.Read<std::string>("AppLiveTile", "");
    });
    Tolerate([&] { (void)container.Take("BattGrtDisRateValue"); });
    Tolerate([&] { (void)container.Remove("AppLiveTile"); });
    return 0;
}
