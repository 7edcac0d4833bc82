/*
 * Checks the background task store against real files, with a separate temporary folder for each
 * test. Save and Load must round-trip a list, and the text on disk is one header line followed by
 * one line per task with four tab-separated fields: name, entry point, period in digits and
 * repeat. Damaged content has to surface as Corrupt, while trouble with the file itself has to
 * surface as filesystem_error, so the two stay distinguishable.
 */
#include "platform/background/BackgroundTaskStore.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using Platform::Background::BackgroundTaskEntry;
using Platform::Background::BackgroundTaskStore;
using Platform::Background::TimeTrigger;
using TestSupport::TempFolder;

namespace {

// Opening truncates, so each call replaces what an earlier one wrote. The stream is a temporary
// that closes at the end of the statement, which puts the text in the file before the caller goes
// on.
void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Spelled out here instead of taken from the store, so a change to the stored format makes these
// tests fail.
const std::string Header = "zandrell background tasks 1\n";

} // namespace

TEST(BackgroundTaskStoreTest, SavedEntriesLoadBackInOrder)
{
    const TempFolder folder;
    const BackgroundTaskStore store(folder.Path() / "tasks.txt");
    // The periods run 25, 90, 15 and the names are unsorted too, so a store that reordered entries
    // would fail. The middle entry also covers a space inside an entry point and a one-shot
    // trigger.
    const std::vector<BackgroundTaskEntry> entries = {
        {"GetBatteryInfo_In25_Task", "BackgroundTask.GetBatteryInfo_In25_Task", TimeTrigger(25, false)},
        {"Once", "Some.Entry Point", TimeTrigger(90, true)},
        {"GetBatteryInfo_In15_Task", "BackgroundTask.GetBatteryInfo_In15_Task", TimeTrigger(15, false)},
    };
    store.Save(entries);
    EXPECT_EQ(store.Load(), entries);

    // Saving an empty list must drop the three earlier entries, not skip the write.
    store.Save({});
    EXPECT_TRUE(store.Load().empty());
}

TEST(BackgroundTaskStoreTest, MissingFileIsAnEmptyListAndStaysMissing)
{
    const TempFolder folder;
    const BackgroundTaskStore store(folder.Path() / "tasks.txt");
    EXPECT_TRUE(store.Load().empty());
    // Load must not create the file as a side effect.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(BackgroundTaskStoreTest, SaveReplacesTheFileOwnerOnlyAndLeavesNoTemporaryFile)
{
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "tasks.txt";
    // These 51 bytes are one more than the 50 that Save writes below, so overwriting without
    // truncating would leave a stray byte at the end.
    WriteText(file, "old text that is much longer than what replaces it\n");
    ::chmod(file.c_str(), 0644);
    const BackgroundTaskStore store(file);
    store.Save({{"A", "Entry.A", TimeTrigger(15, false)}});

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The file was 0644 before Save, so carrying over the old mode would fail here. The mask drops
    // the file type bits and keeps the permission and special bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder.Path())) {
        files.push_back(item.path());
    }
    EXPECT_EQ(files, std::vector<std::filesystem::path>{file});
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, Header + "A\tEntry.A\t15\tperiodic\n");
}

TEST(BackgroundTaskStoreTest, SaveIntoAMissingFolderFails)
{
    const TempFolder folder;
    const BackgroundTaskStore store(folder.Path() / "missing" / "tasks.txt");
    // Even an empty list needs a file written, and Save must not create the parent folder for it.
    EXPECT_THROW(store.Save({}), std::filesystem::filesystem_error);
}

TEST(BackgroundTaskStoreTest, CorruptFileIsAClearError)
{
    struct CorruptCase {
        const char* name;
        std::string text;
        const char* where; // the line and the reason the message names
    };
    const CorruptCase cases[] = {
        {"empty file", "", "line 1: expected the header"},
        {"other header", "zandrell background tasks 2\n", "line 1: expected the header"},
        {"binary garbage",
         "\x7f"
         "ELF\x02\x01",
         "line 1: expected the header"},
        {"too few fields", Header + "A\tEntry.A\t15\n", "line 2: expected 4 fields separated by tabs, found 3"},
        {"too many fields", Header + "A\tEntry.A\t15\tperiodic\textra\n", "line 2: expected 4 fields"},
        {"empty line", Header + "\n", "line 2: expected 4 fields separated by tabs, found 1"},
        {"period not a number", Header + "A\tEntry.A\tsoon\tperiodic\n", "line 2: the period \"soon\""},
        {"period with a unit", Header + "A\tEntry.A\t15min\tperiodic\n", "line 2: the period \"15min\""},
        {"period zero", Header + "A\tEntry.A\t0\tperiodic\n", "line 2: the period \"0\""},
        {"negative period", Header + "A\tEntry.A\t-15\tperiodic\n", "line 2: the period \"-15\""},
        {"period too large", Header + "A\tEntry.A\t99999999999\tperiodic\n", "line 2: the period"},
        {"unknown repeat", Header + "A\tEntry.A\t15\tsometimes\n", "line 2: expected \"periodic\" or \"one-shot\""},
        {"name with a slash", Header + "A/B\tEntry.A\t15\tperiodic\n", "line 2: the task name \"A/B\""},
        {"empty entry point", Header + "A\t\t15\tperiodic\n", "line 2: the entry point of task \"A\" is empty"},
        {"name twice", Header + "A\tEntry.A\t15\tperiodic\nB\tEntry.B\t20\tperiodic\nA\tEntry.C\t25\tone-shot\n",
         "line 4: the task \"A\" is listed twice"},
    };
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "tasks.txt";
    const BackgroundTaskStore store(file);
    for (const CorruptCase& c : cases) {
        WriteText(file, c.text);
        // Only Corrupt is caught, so another exception type escapes the loop and fails the test.
        try {
            store.Load();
            ADD_FAILURE() << c.name << ": loaded without an error";
        } catch (const BackgroundTaskStore::Corrupt& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << c.name << ": " << message;
        }
    }
}

TEST(BackgroundTaskStoreTest, UnreadableFileIsAFileError)
{
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "tasks.txt";
    std::filesystem::create_directory(file); // a folder cannot be read as a file
    // The path exists but is no regular file, so it must not be taken for the missing file that
    // loads as an empty list.
    EXPECT_THROW(BackgroundTaskStore(file).Load(), std::filesystem::filesystem_error);
}
