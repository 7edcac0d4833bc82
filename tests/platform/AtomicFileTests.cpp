/*
 * Checks that a file is replaced as a whole or not at all. Write takes an optional table of system
 * calls, and the tests put failing ones in it to reach error paths that a real disk seldom offers.
 * The outcome is judged from the folder itself: the text of the file, its type and the names
 * beside it.
 */
#include "platform/background/AtomicFile.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using Platform::Background::AtomicFile;
using Platform::Background::FileOperations;

namespace {

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder_;
    TestSupport::TempFolder elsewhere_;
    std::filesystem::path file_ = folder_.Path() / "store.txt";
};

// A failing flush or rename keeps the old text and leaves no temporary file behind.
TEST_F(AtomicFileTest, AFailedFlushOrRenameKeepsTheOldText)
{
    FileOperations failingFlush;
    // Fails the way the real call does, with -1 and errno set, while the other operations keep
    // their defaults.
    failingFlush.Fsync = [](int) {
        errno = EIO;
        return -1;
    };
    FileOperations failingRename;
    failingRename.Rename = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    for (const FileOperations* operations : {&failingFlush, &failingRename}) {
        // Runs with the default operations, so both rounds start from the same known text.
        AtomicFile::Write(file_, "old", 0600);
        EXPECT_THROW(AtomicFile::Write(file_, "new", 0600, *operations), std::filesystem::filesystem_error);
        EXPECT_EQ(Contents(file_), "old");
        // Comparing the whole listing catches a leftover under whatever name it was given.
        EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"store.txt"});
    }
}

// A link planted at the path is replaced by the file itself; its target keeps its text.
TEST_F(AtomicFileTest, ALinkAtThePathIsReplacedNotFollowed)
{
    const auto target = elsewhere_.Path() / "theirs.txt";
    std::ofstream(target) << "theirs";
    std::filesystem::create_symlink(target, file_);

    AtomicFile::Write(file_, "ours", 0600);

    EXPECT_FALSE(std::filesystem::is_symlink(file_));
    EXPECT_EQ(Contents(file_), "ours");
    EXPECT_EQ(Contents(target), "theirs");
}

} // namespace
