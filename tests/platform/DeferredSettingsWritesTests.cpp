#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "platform/storage/DeferredSettingsWrites.h"

#include "SettingsToolProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

using Platform::Object;
using Platform::Storage::ApplicationData;
using Platform::Storage::ApplicationDataContainer;
using Platform::Storage::DeferredSettingsWrites;

namespace {

// What a copy of the container's file alone, without its log, holds under the key.
std::optional<Object> InTheFileAlone(const ApplicationDataContainer& container, const std::string& key)
{
    const TestSupport::TempFolder elsewhere;
    std::filesystem::copy_file(container.File(), elsewhere.Path() / "copy.sqlite");
    return ApplicationDataContainer(elsewhere.Path() / "copy.sqlite").Lookup(key);
}

TEST(DeferredSettingsWrites, OthersSeeTheWritesAtOnceAndTheFileHoldsThemWhenItEnds)
{
    const TestSupport::TempHome home;
    ApplicationDataContainer container = ApplicationData::Current().LocalSettings();
    container.Insert("Before", Object(std::int32_t{1}));
    ASSERT_TRUE(InTheFileAlone(container, "Before"));
    {
        const DeferredSettingsWrites deferred;
        container.Insert("During", Object(std::string("run")));
        container.Insert("Before", Object(std::int32_t{2}));
        EXPECT_EQ(SettingsToolProcess::Run({"read", "During"}), "String run\n");
        EXPECT_EQ(SettingsToolProcess::Run({"read", "Before"}), "Int32 2\n");
        EXPECT_EQ(container.Lookup("During")->As<std::string>(), "run");
        // Still in the log only.
        EXPECT_FALSE(InTheFileAlone(container, "During"));
    }
    ASSERT_TRUE(InTheFileAlone(container, "During"));
    EXPECT_EQ(InTheFileAlone(container, "During")->As<std::string>(), "run");
    EXPECT_EQ(InTheFileAlone(container, "Before")->As<std::int32_t>(), 2);
    EXPECT_EQ(std::filesystem::file_size(container.File().string() + "-wal"), 0U);

    // Afterwards each write goes into the file again.
    container.Insert("After", Object(true));
    ASSERT_TRUE(InTheFileAlone(container, "After"));
    EXPECT_TRUE(InTheFileAlone(container, "After")->As<bool>());
}

} // namespace
