#include "shared/handoff/HandoffFile.h"

#include "platform/globalization/CultureInfo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Shared::Handoff::HandoffFile;

const std::string RecordA = "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*12500?";
const std::string RecordB = "12/19/2026 8:30:02 AM*20261219*510*51*90*Charging*45120*40860*36774*12000?";
const std::string RecordC = "12/19/2026 8:45:40 AM*20261219*525*52*92*Charging*45120*40860*37591*11000?";
const std::string ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::chrono::milliseconds ShortPatience{50};
// Only a guard against a hang.
constexpr std::chrono::seconds Guard{30};

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The lock as another process holds it: a descriptor of its own, so flock conflicts with ours.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) : descriptor_(::open(file.c_str(), O_RDONLY | O_CREAT, 0600))
    {
        EXPECT_GE(descriptor_, 0);
        EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    int Descriptor() const { return descriptor_; }
    void Release()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }

private:
    int descriptor_;
};

class HandoffFileLockingTest : public ::testing::Test {
protected:
    // The records of one text, read from a file of their own.
    std::filesystem::path Only(const std::string& name, const std::string& text)
    {
        const auto path = other_.Path() / name;
        Write(path, text);
        return path;
    }
    std::filesystem::path RecordCOnly() { return Only("c", RecordC); }

    TestSupport::TempFolder folder_;
    TestSupport::TempFolder other_;
    std::filesystem::path file_ = folder_.Path() / "bgbatteryfile.txt";
    const Platform::Globalization::CultureInfo& en_ = *Platform::Globalization::CultureInfo::GetCulture("en-US");
};

TEST_F(HandoffFileLockingTest, ReadingCreatesAMissingFileEmptyAndOwnerOnly)
{
    EXPECT_EQ(HandoffFile::ReadText(file_), "");
    struct stat status {};
    ASSERT_EQ(::stat(file_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    HandoffFile::Append(file_, RecordA + "frag");
    EXPECT_EQ(HandoffFile::ReadText(file_), RecordA + "frag");
}

TEST_F(HandoffFileLockingTest, RemovingTakesOnlyTheLeadingTextAndKeepsTheRest)
{
    struct RemovalCase {
        std::string before;
        std::string leading;
        bool removed;
        std::string after;
    };
    const RemovalCase cases[] = {
        {RecordA + RecordB, RecordA, true, RecordB},
        {RecordA + RecordB, RecordA + RecordB, true, ""},
        {RecordA + RecordB + "frag", RecordA + RecordB + "frag", true, ""},
        {RecordA + RecordB, RecordB, false, RecordA + RecordB},
        {RecordA, RecordA + RecordB, false, RecordA},
        {"", RecordA, false, ""},
        {ByteOrderMark + RecordA + RecordB, ByteOrderMark + RecordA, true, RecordB},
    };
    for (const RemovalCase& c : cases) {
        Write(file_, c.before);
        ::chmod(file_.c_str(), 0600);
        EXPECT_EQ(HandoffFile::RemoveLeading(file_, c.leading), c.removed) << c.before << " | " << c.leading;
        EXPECT_EQ(Contents(file_), c.after) << c.before << " | " << c.leading;
        // The replacement is owner-only, and nothing is left beside it.
        struct stat status {};
        ASSERT_EQ(::stat(file_.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"bgbatteryfile.txt"});
    }
}

TEST_F(HandoffFileLockingTest, RemovingFromAMissingFileCreatesNothing)
{
    EXPECT_FALSE(HandoffFile::RemoveLeading(file_, RecordA));
    EXPECT_FALSE(std::filesystem::exists(file_));
}

// Files may not grow beyond a few bytes for a scope (which also holds for root), so the
// replacement cannot be written.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

// Neither the replacement nor the cut in place can be written: the file stays as it was, and
// nothing is left beside it.
TEST_F(HandoffFileLockingTest, ACutThatCannotBeWrittenAtAllLeavesTheFileAsItWas)
{
    Write(file_, RecordA + RecordB);
    {
        const FileSizeLimit limit(8);
        EXPECT_THROW(HandoffFile::RemoveLeading(file_, RecordA), std::system_error);
    }
    EXPECT_EQ(Contents(file_), RecordA + RecordB);
    EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"bgbatteryfile.txt"});
}

// The calls of the cut that fail: the rename of the new file, or the flushes numbered in
// `failingFlushes` (the first flushes the new file, the next ones each step in place).
Platform::Background::FileOperations Failing(bool rename, std::vector<int> failingFlushes)
{
    Platform::Background::FileOperations operations;
    if (rename) {
        operations.Rename = [](const char*, const char*) {
            errno = EIO;
            return -1;
        };
    }
    operations.Fsync = [calls = std::make_shared<int>(0), failingFlushes](int descriptor) {
        if (std::find(failingFlushes.begin(), failingFlushes.end(), ++*calls) != failingFlushes.end()) {
            errno = EIO;
            return -1;
        }
        return ::fsync(descriptor);
    };
    return operations;
}

TEST_F(HandoffFileLockingTest, WhenTheNewFileCannotBePutInPlaceTheFileIsCutInPlace)
{
    struct Case {
        const char* name;
        bool failingRename;
        std::vector<int> failingFlushes;
        bool appendedMeanwhile;
        bool cut; // false: the cut in place stopped after its first step
    };
    const Case cases[] = {
        {"rename fails", true, {}, false, true},
        {"rename fails, a record came meanwhile", true, {}, true, true},
        {"flush fails", false, {1}, false, true},
        {"flush fails, a record came meanwhile", false, {1}, true, true},
        {"flush fails, a record came meanwhile, the cut in place stops half way", false, {1, 2}, true, false},
        {"rename fails, a record came meanwhile, the cut in place stops half way", true, {2}, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::filesystem::remove(file_);
        HandoffFile::Append(file_, RecordA);
        HandoffFile::Append(file_, RecordB);
        const std::string imported = HandoffFile::ReadText(file_);
        if (k.appendedMeanwhile) {
            HandoffFile::Append(file_, RecordC);
        }
        const auto operations = Failing(k.failingRename, k.failingFlushes);
        if (k.cut) {
            EXPECT_TRUE(HandoffFile::RemoveLeading(file_, imported, HandoffFile::LockPatience, operations));
        } else {
            EXPECT_THROW(HandoffFile::RemoveLeading(file_, imported, HandoffFile::LockPatience, operations),
                         std::system_error);
        }

        // The next start finds only what came after the import (no part of the imported
        // records either), and nothing is left beside it.
        const auto next = HandoffFile::Read(file_, en_);
        EXPECT_EQ(next.Records, k.appendedMeanwhile ? HandoffFile::Read(RecordCOnly(), en_).Records
                                                    : std::vector<Shared::Handoff::HandoffRecord>{});
        EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"bgbatteryfile.txt"});
        EXPECT_TRUE(Contents(file_).ends_with(k.appendedMeanwhile ? RecordC : ""));
        if (!k.appendedMeanwhile) {
            EXPECT_EQ(Contents(file_), "");
        }
        // Once replacing works again, the next cut takes the blanks with it.
        HandoffFile::Append(file_, RecordA);
        const std::string again = HandoffFile::ReadText(file_);
        EXPECT_TRUE(HandoffFile::RemoveLeading(file_, again));
        EXPECT_EQ(Contents(file_), "");
    }
}

// A short write (the file may grow by 20 bytes more only) leaves no part behind, with or
// without the lock, so the next record is read whole.
TEST_F(HandoffFileLockingTest, AnAppendCutShortIsTakenBack)
{
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "with the lock" : "without the lock");
        Write(file_, RecordA);
        {
            std::optional<LockHolder> holder;
            if (!locked) {
                holder.emplace(file_);
            }
            const FileSizeLimit limit(RecordA.size() + 20);
            EXPECT_THROW(HandoffFile::Append(file_, RecordB, ShortPatience), std::system_error);
        }
        EXPECT_EQ(Contents(file_), RecordA);
        HandoffFile::Append(file_, RecordC);
        EXPECT_EQ(HandoffFile::Read(file_, en_).Records.size(), 2u);
        EXPECT_EQ(Contents(file_), RecordA + RecordC);
    }
}

// A link planted where the file belongs is never followed, whether its target exists or not.
TEST_F(HandoffFileLockingTest, ALinkAtThePathIsNotFollowed)
{
    const auto target = folder_.Path() / "elsewhere";
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "target exists" : "dangling link");
        std::filesystem::remove(file_);
        std::filesystem::remove(target);
        if (targetExists) {
            Write(target, RecordB);
        }
        std::filesystem::create_symlink(target, file_);

        EXPECT_THROW(HandoffFile::Append(file_, RecordA), std::system_error);
        EXPECT_THROW(HandoffFile::ReadText(file_), std::system_error);
        EXPECT_THROW(HandoffFile::Read(file_, en_), std::system_error);
        EXPECT_THROW(HandoffFile::RemoveLeading(file_, RecordB), std::system_error);

        EXPECT_TRUE(std::filesystem::is_symlink(file_));
        EXPECT_EQ(std::filesystem::exists(target), targetExists);
        if (targetExists) {
            EXPECT_EQ(Contents(target), RecordB);
        }
    }
}

TEST_F(HandoffFileLockingTest, WhileAnotherHoldsTheLockTheImporterGivesUpAndChangesNothing)
{
    Write(file_, RecordA + RecordB);
    const LockHolder holder(file_);
    EXPECT_THROW(HandoffFile::ReadText(file_, ShortPatience), std::system_error);
    EXPECT_THROW(HandoffFile::RemoveLeading(file_, RecordA, ShortPatience), std::system_error);
    EXPECT_EQ(Contents(file_), RecordA + RecordB);
}

TEST_F(HandoffFileLockingTest, AWriterThatCannotGetTheLockInTimeStillAppends)
{
    Write(file_, RecordA);
    const LockHolder holder(file_);
    HandoffFile::Append(file_, RecordB, ShortPatience);
    EXPECT_EQ(Contents(file_), RecordA + RecordB);
}

// Whether a descriptor of this process other than `except` refers to the file.
bool SomeoneHasOpened(const std::filesystem::path& file, int except)
{
    const auto target = std::filesystem::canonical(file);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto link = std::filesystem::read_symlink(entry.path(), error);
        if (!error && link == target && entry.path().filename() != std::to_string(except)) {
            return true;
        }
    }
    return false;
}

TEST(HandoffFileConcurrencyTest, AWriterWaitingWhileTheFileIsReplacedWritesIntoTheNewFile)
{
    const TestSupport::TempFolder folder;
    const auto file = folder.Path() / "bgbatteryfile.txt";
    Write(file, RecordA + RecordB);
    LockHolder importer(file);

    std::thread writer([&file] { HandoffFile::Append(file, RecordC); });
    const auto deadline = std::chrono::steady_clock::now() + Guard;
    while (!SomeoneHasOpened(file, importer.Descriptor()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The importer's cut: what followed the imported text goes to a new file, renamed over the old.
    const auto replacement = folder.Path() / "replacement";
    Write(replacement, RecordB);
    std::filesystem::rename(replacement, file);
    importer.Release();
    writer.join();

    EXPECT_EQ(Contents(file), RecordB + RecordC);
}

} // namespace
