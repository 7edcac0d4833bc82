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

// What a copy of the file and its log, as they lie on the disk, holds under the key.
std::optional<Object> InTheFileAndLog(const ApplicationDataContainer& container, const std::string& key)
{
    const TestSupport::TempFolder elsewhere;
    std::filesystem::copy_file(container.File(), elsewhere.Path() / "copy.sqlite");
    std::filesystem::copy_file(container.File().string() + "-wal", elsewhere.Path() / "copy.sqlite-wal");
    return ApplicationDataContainer(elsewhere.Path() / "copy.sqlite").Lookup(key);
}

std::uintmax_t LogSize(const ApplicationDataContainer& container)
{
    return std::filesystem::file_size(container.File().string() + "-wal");
}

TEST(DeferredSettingsWrites, OthersSeeTheWritesAtOnceAndTheLogHoldsThemWhenItEnds)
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
        EXPECT_FALSE(InTheFileAlone(container, "During"));
    }
    // A short log stays beside the file; the two together hold the run's writes.
    EXPECT_FALSE(InTheFileAlone(container, "During"));
    ASSERT_TRUE(InTheFileAndLog(container, "During"));
    EXPECT_EQ(InTheFileAndLog(container, "During")->As<std::string>(), "run");
    EXPECT_EQ(InTheFileAndLog(container, "Before")->As<std::int32_t>(), 2);
    EXPECT_EQ(SettingsToolProcess::Run({"read", "During"}), "String run\n");

    // Afterwards each write goes into the file again, with what the log held.
    container.Insert("After", Object(true));
    ASSERT_TRUE(InTheFileAlone(container, "After"));
    EXPECT_TRUE(InTheFileAlone(container, "After")->As<bool>());
    ASSERT_TRUE(InTheFileAlone(container, "During"));
    EXPECT_EQ(InTheFileAlone(container, "During")->As<std::string>(), "run");
    EXPECT_EQ(LogSize(container), 0U);
}

// Runs that leave their writes in the log one after another: once it has grown long, the run
// that ends copies it into the file and empties it, and nothing written before is lost.
TEST(DeferredSettingsWrites, ALongLogIsCopiedIntoTheFileWhenARunEnds)
{
    const TestSupport::TempHome home;
    ApplicationDataContainer container = ApplicationData::Current().LocalSettings();
    const std::string large(64 * 1024, 'x');
    bool copied = false;
    int run = 0;
    for (; run < 100 && !copied; ++run) {
        {
            const DeferredSettingsWrites deferred;
            container.Insert("Run", Object(std::int32_t{run}));
            container.Insert("Large", Object(large + std::to_string(run)));
        }
        copied = LogSize(container) == 0;
        if (!copied) {
            EXPECT_FALSE(InTheFileAlone(container, "Run") == Object(std::int32_t{run})) << run;
        }
    }
    ASSERT_TRUE(copied);
    // Not at the first run: a short log is left.
    EXPECT_GT(run, 2);
    EXPECT_EQ(InTheFileAlone(container, "Run"), Object(std::int32_t{run - 1}));
    EXPECT_EQ(InTheFileAlone(container, "Large"), Object(large + std::to_string(run - 1)));
}

} // namespace
