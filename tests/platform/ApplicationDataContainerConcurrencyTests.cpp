#include "platform/storage/ApplicationData.h"

#include "support/FileBytes.h"
#include "support/SetAsideFiles.h"
#include "support/TempHome.h"
#include "tests/platform/SettingsToolProcess.h"
#include "tests/platform/tools/SettingsHammer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Platform::Object;
using Platform::Storage::ApplicationData;
using Platform::Storage::ApplicationDataContainer;

namespace {

constexpr int Writers = 8;

// Every writer's own keys hold the value of its last write to them, and the common key holds
// one whole value: the final write of whichever writer wrote it last.
void ExpectEveryWriteLanded(const ApplicationDataContainer& container, int rounds)
{
    for (int writer = 0; writer < Writers; ++writer) {
        for (int slot = 0; slot < SettingsHammer::OwnSlots; ++slot) {
            EXPECT_EQ(container.Lookup(SettingsHammer::OwnKey(writer, slot)),
                      Object(SettingsHammer::LastSequenceOfSlot(slot, rounds)))
                << SettingsHammer::OwnKey(writer, slot);
        }
    }
    const std::optional<Object> common = container.Lookup(SettingsHammer::CommonKey);
    ASSERT_EQ(SettingsHammer::CheckCommon(common, Writers, rounds), "");
    EXPECT_EQ(common->AsComposite().Lookup("Sequence"), Object(std::int32_t{rounds - 1}));
    EXPECT_EQ(container.Keys().size(), static_cast<std::size_t>(Writers * SettingsHammer::OwnSlots + 1));
}

// Writers [first, last), each a process of its own running the hammer.
std::vector<std::unique_ptr<SettingsToolProcess>> StartProcessWriters(int first, int last, int rounds)
{
    std::vector<std::unique_ptr<SettingsToolProcess>> writers;
    for (int writer = first; writer < last; ++writer) {
        writers.push_back(std::make_unique<SettingsToolProcess>(std::vector<std::string>{
            "hammer", std::to_string(writer), std::to_string(rounds), std::to_string(Writers)}));
    }
    return writers;
}

void ExpectProcessWritersSucceeded(std::vector<std::unique_ptr<SettingsToolProcess>>& writers, int first)
{
    for (std::size_t i = 0; i < writers.size(); ++i) {
        EXPECT_EQ(writers[i]->Wait(), 0) << "writer " << first + static_cast<int>(i);
    }
}

// Writers [first, last), each a thread of this process, run to the end.
void RunThreadWriters(const ApplicationDataContainer& container, int first, int last, int rounds)
{
    std::vector<std::string> problems(static_cast<std::size_t>(last - first));
    std::vector<std::thread> threads;
    for (int writer = first; writer < last; ++writer) {
        threads.emplace_back([&container, &problems, first, writer, rounds] {
            std::string& problem = problems[static_cast<std::size_t>(writer - first)];
            try {
                for (int sequence = 0; sequence < rounds && problem.empty(); ++sequence) {
                    problem = SettingsHammer::Round(container, writer, sequence, Writers, rounds);
                }
            } catch (const std::exception& error) {
                problem = error.what();
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i], "") << "writer " << first + static_cast<int>(i);
    }
}

} // namespace

TEST(ApplicationDataContainerConcurrencyTest, ProcessesWritingAtOnceLoseNothing)
{
    constexpr int rounds = 200;
    const TestSupport::TempHome home;
    auto writers = StartProcessWriters(0, Writers, rounds);
    ExpectProcessWritersSucceeded(writers, 0);
    ExpectEveryWriteLanded(ApplicationData::Current().LocalSettings(), rounds);
}

TEST(ApplicationDataContainerConcurrencyTest, ThreadsWritingAtOnceLoseNothing)
{
    constexpr int rounds = 50;
    const TestSupport::TempHome home;
    const ApplicationDataContainer container = ApplicationData::Current().LocalSettings();
    RunThreadWriters(container, 0, Writers, rounds);
    ExpectEveryWriteLanded(container, rounds);
}

// The application's threads share one kept connection while background processes write too.
TEST(ApplicationDataContainerConcurrencyTest, ThreadsAndProcessesWritingAtOnceLoseNothing)
{
    constexpr int rounds = 100;
    constexpr int processes = Writers / 2;
    const TestSupport::TempHome home;
    const ApplicationDataContainer container = ApplicationData::Current().LocalSettings();
    auto writers = StartProcessWriters(0, processes, rounds);
    RunThreadWriters(container, processes, Writers, rounds);
    ExpectProcessWritersSucceeded(writers, 0);
    ExpectEveryWriteLanded(container, rounds);
}

// Processes and threads that all meet the same damaged file at once: it is set aside once,
// whole, and every write lands in the one new container.
TEST(ApplicationDataContainerConcurrencyTest, WritersMeetingOneDamagedFileSetItAsideOnceAndLoseNothing)
{
    constexpr int rounds = 40;
    constexpr int processes = Writers / 2;
    const TestSupport::TempHome home;
    const ApplicationDataContainer container = ApplicationData::Current().LocalSettings();
    ApplicationData::EnsureFolder(container.File().parent_path());
    const std::string garbage(16384, '\x7f');
    TestSupport::WriteBytes(container.File(), garbage);

    auto writers = StartProcessWriters(0, processes, rounds);
    RunThreadWriters(container, processes, Writers, rounds);
    ExpectProcessWritersSucceeded(writers, 0);

    ExpectEveryWriteLanded(container, rounds);
    const auto setAside = TestSupport::SetAsideFiles(container.File());
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_TRUE(TestSupport::ReadBytes(setAside.front()) == garbage);
}

// Another process takes the file away and puts a whole one in its place, as a set-aside and a
// new container do: a call that looked at the old file and opened the new one (or none), or met
// the change in the middle, still reads one of them, never fails. The files taken away are kept,
// as a set-aside keeps them; each replacement waits for a call to end, as one set-aside does.
TEST(ApplicationDataContainerConcurrencyTest, AFileReplacedWhileACallUsesItFailsNoCall)
{
    const TestSupport::TempHome home;
    const ApplicationDataContainer container = ApplicationData::Current().LocalSettings();
    const std::filesystem::path file = container.File();
    ApplicationDataContainer(file.string() + ".model").Insert("Key", Object(std::int32_t{7}));
    const std::string whole = TestSupport::ReadBytes(file.string() + ".model");
    TestSupport::WriteBytes(file, whole);

    constexpr int replacements = 1500;
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};
    std::thread replacer([&] {
        for (int i = 0; i < replacements && !done; ++i) {
            const int seen = calls;
            while (calls == seen && !done) {
                std::this_thread::yield();
            }
            std::filesystem::rename(file, file.string() + ".gone-" + std::to_string(i));
            TestSupport::WriteBytes(file.string() + ".next", whole);
            std::filesystem::rename(file.string() + ".next", file);
        }
        done = true;
    });
    std::string problem;
    int found = 0;
    while (!done) {
        try {
            const std::optional<Object> value = container.Lookup("Key");
            found += value ? 1 : 0;
            if (value && *value != Object(std::int32_t{7})) {
                problem = "the value read is not the one stored";
            }
        } catch (const std::exception& error) {
            problem = error.what();
        }
        if (!problem.empty()) {
            done = true;
        }
        ++calls;
    }
    replacer.join();
    EXPECT_EQ(problem, "");
    EXPECT_GT(found, 0);
}
