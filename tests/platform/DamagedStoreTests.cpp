/*
 * Checks how a damaged SQLite file is recognised and moved out of the way without losing a byte.
 * The order under test is to take the file's identity, then to set it aside only if that same file
 * is still there and still damaged. Confirm decides on damage by opening the file afresh,
 * optionally with a check of the layout. The tests work on real files in temporary folders, and
 * SetAsideFiles finds what was moved by its name prefix.
 */
#include "platform/storage/DamagedStore.h"

#include "support/FileBytes.h"
#include "support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using Platform::Storage::DamagedStore;

using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

namespace {

// Two rows of 3000 bytes do not fit on one page of SQLite's default 4096 bytes, so cutting the
// file to one page removes real content. The connection closes on return, before a caller alters
// the file.
void MakeDatabase(const std::filesystem::path& file)
{
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('" + std::string(3000, 'a') +
                  "');"
                  "INSERT INTO T VALUES ('" +
                  std::string(3000, 'b') + "');");
}

// The names in the folder that start with the file's set-aside name.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> found;
    // The companions of a moved file begin with the same prefix, so they are found too.
    const std::string prefix = file.filename().string() + DamagedStore::Infix;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, and callers compare the list as a whole.
    std::ranges::sort(found);
    return found;
}

class DamagedStoreTest : public testing::Test {
protected:
    // Must stay above file_, whose initial value is built from this folder's path.
    TestSupport::TempFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "store.sqlite";
};

// Extended codes carry their primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 255 is 11, SQLITE_CORRUPT. The other errors, such as a lock, a full disk or missing permission,
// can also happen with a sound file, which must then stay where it is.
TEST_F(DamagedStoreTest, OnlyCorruptAndNotADatabaseAreDamage)
{
    const struct {
        int code;
        bool damage;
    } cases[] = {
        {SQLITE_CORRUPT, true},
        {SQLITE_NOTADB, true},
        {SQLITE_CORRUPT_INDEX, true},
        {SQLITE_CORRUPT_VTAB, true},
        {SQLITE_OK, false},
        {SQLITE_ERROR, false},
        {SQLITE_BUSY, false},
        {SQLITE_BUSY_SNAPSHOT, false},
        {SQLITE_LOCKED, false},
        {SQLITE_IOERR, false},
        {SQLITE_IOERR_SHORT_READ, false},
        {SQLITE_FULL, false},
        {SQLITE_CANTOPEN, false},
        {SQLITE_READONLY, false},
        {SQLITE_PERM, false},
        {SQLITE_NOMEM, false},
        {SQLITE_AUTH, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DamagedStore::IsDamage(c.code), c.damage) << ::sqlite3_errstr(c.code) << " (" << c.code << ")";
    }
}

TEST_F(DamagedStoreTest, ConfirmAnswersWhatAFreshConnectionFinds)
{
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool damaged;
    } cases[] = {
        {"random bytes", [](const auto& file) { WriteBytes(file, std::string(8192, '\x5a')); }, true},
        {"truncated to its header",
         [](const auto& file) {
             MakeDatabase(file);
             // SQLite's file header is exactly 100 bytes long, so the header survives while the
             // rest of the first page is gone.
             std::filesystem::resize_file(file, 100);
         },
         true},
        {"truncated to a page",
         [](const auto& file) {
             MakeDatabase(file);
             std::filesystem::resize_file(file, 4096);
         },
         true},
        {"a sound database", [](const auto& file) { MakeDatabase(file); }, false},
        {"an empty file", [](const auto& file) { WriteBytes(file, ""); }, false},
        {"no file", [](const auto&) {}, false},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that files left by one cannot affect the next.
        const TestSupport::TempFolder folder;
        const std::filesystem::path file = folder.Path() / "store.sqlite";
        c.make(file);
        // The check must not alter what it looks at. Missing files and folders have no bytes to
        // compare and are skipped.
        const std::string before = std::filesystem::is_regular_file(file) ? ReadBytes(file) : "";
        EXPECT_EQ(DamagedStore::Confirm(file), c.damaged);
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(ReadBytes(file), before) << "the check changed the file";
        }
    }
}

// The callback answers whether the layout is the expected one. The database itself is sound in
// both calls, so the missing table alone makes the first one count as damage.
TEST_F(DamagedStoreTest, ConfirmTakesALayoutThatIsNotOursForDamage)
{
    MakeDatabase(file_);
    EXPECT_TRUE(DamagedStore::Confirm(file_, [](SQLite::Database& database) { return database.tableExists("Other"); }));
    EXPECT_FALSE(DamagedStore::Confirm(file_, [](SQLite::Database& database) { return database.tableExists("T"); }));
}

TEST_F(DamagedStoreTest, ConfirmReadsWhatOnlyTheLogHolds)
{
    // The table exists only in the log until a checkpoint: the file alone would look foreign.
    SQLite::Database writer(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // With automatic checkpoints off and the writer still open, nothing moves the log into the
    // main file. Closing the last connection would normally do so.
    writer.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
    writer.exec("CREATE TABLE Ours (A TEXT); INSERT INTO Ours VALUES ('kept');");
    ASSERT_GT(std::filesystem::file_size(file_.string() + "-wal"), 0u);

    EXPECT_FALSE(DamagedStore::Confirm(file_, [](SQLite::Database& database) { return database.tableExists("Ours"); }));
}

TEST_F(DamagedStoreTest, SetAsideRenamesTheFileAndItsCompanionsByteForByte)
{
    WriteBytes(file_, "not a database at all");
    WriteBytes(file_.string() + "-wal", "its log");
    // A journal that is not hot: SQLite leaves it alone.
    WriteBytes(file_.string() + "-journal", std::string("\0its journal", 12));
    // Remembers which file was examined, so that SetAside can tell it from another one that later
    // has the same name.
    const auto seen = DamagedStore::IdentityOf(file_);
    ASSERT_TRUE(seen);

    const auto moved = DamagedStore::SetAside(file_, *seen);

    ASSERT_TRUE(moved);
    // The check may have made an index beside the log; it goes with the rest.
    std::vector<std::filesystem::path> expected{*moved, moved->string() + "-journal", moved->string() + "-wal"};
    // Depends on whether SQLite created the index, so it is expected only when present.
    if (std::filesystem::exists(moved->string() + "-shm")) {
        expected.push_back(moved->string() + "-shm");
    }
    std::ranges::sort(expected);
    EXPECT_EQ(SetAsideFiles(file_), expected);
    EXPECT_TRUE(moved->filename().string().starts_with("store.sqlite.damaged-")) << *moved;
    EXPECT_EQ(ReadBytes(*moved), "not a database at all");
    EXPECT_EQ(ReadBytes(moved->string() + "-wal"), "its log");
    // The explicit length of 12 is needed because the text starts with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(ReadBytes(moved->string() + "-journal"), std::string("\0its journal", 12));
    for (const char* name : {"", "-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(std::filesystem::exists(file_.string() + name)) << name;
    }
}

// In the first two cases the callback still reports damage, so only the identity can prevent the
// move. In the third the file is the same one, and only the callback's answer prevents it.
TEST_F(DamagedStoreTest, NothingIsSetAsideThatIsNoLongerTheDamagedFileOrNoLongerDamaged)
{
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> afterLooking;
        std::function<bool()> stillDamaged;
    } cases[] = {
        // As another process leaves it: the damaged file renamed, so its inode lives on.
        {"set aside and replaced by a new file",
         [](const auto& file) {
             // Renamed and not deleted, because a deleted file's inode number could be given to
             // the new file.
             std::filesystem::rename(file, file.string() + ".elsewhere");
             WriteBytes(file, "another");
         },
         [] { return true; }},
        {"set aside", [](const auto& file) { std::filesystem::rename(file, file.string() + ".elsewhere"); },
         [] { return true; }},
        {"no longer damaged", [](const auto&) {}, [] { return false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::TempFolder folder;
        const std::filesystem::path file = folder.Path() / "store.sqlite";
        WriteBytes(file, "damaged");
        const auto seen = DamagedStore::IdentityOf(file);
        ASSERT_TRUE(seen);
        c.afterLooking(file);
        // The files written here are never empty, so an empty string stands for a file that is
        // gone.
        const std::string before = std::filesystem::exists(file) ? ReadBytes(file) : "";

        EXPECT_FALSE(DamagedStore::SetAside(file, *seen, c.stillDamaged));

        EXPECT_TRUE(SetAsideFiles(file).empty());
        if (!before.empty()) {
            EXPECT_EQ(ReadBytes(file), before);
        }
    }
}

TEST_F(DamagedStoreTest, ASecondDamageInTheSameSecondKeepsTheFirst)
{
    std::vector<std::filesystem::path> moved;
    for (const char* bytes : {"first damage", "second damage", "third damage"}) {
        WriteBytes(file_, bytes);
        WriteBytes(file_.string() + "-wal", std::string(bytes) + " log");
        const auto path = DamagedStore::SetAside(file_, *DamagedStore::IdentityOf(file_));
        ASSERT_TRUE(path);
        moved.push_back(*path);
    }
    // The stamp has whole seconds, so at least two of the three share one unless a second
    // ticked twice meanwhile; every one must still be there whole.
    std::ranges::sort(moved);
    // The range is sorted, so equal names would be neighbours; unique returns the end of the range
    // when it finds none.
    EXPECT_EQ(std::ranges::unique(moved).begin(), moved.end()) << "a name was used twice";
    std::vector<std::string> contents;
    for (const auto& path : moved) {
        contents.push_back(ReadBytes(path));
        // Each log must have gone with its own database, not with another one from the same
        // second.
        EXPECT_EQ(ReadBytes(path.string() + "-wal"), contents.back() + " log");
    }
    // Names that share a second need not sort in the order of the damage, so only the set of
    // contents is compared.
    std::ranges::sort(contents);
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage", "third damage"}));
}

TEST_F(DamagedStoreTest, ParallelSetAsidesOfOneDamageMoveItOnce)
{
    WriteBytes(file_, std::string(4096, '\x01'));
    const auto seen = DamagedStore::IdentityOf(file_);
    ASSERT_TRUE(seen);
    constexpr int Threads = 8;
    std::atomic<int> ready{0};
    std::atomic<int> moved{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&] {
            ready.fetch_add(1);
            // Holds the threads back until all eight are running, so that their calls overlap as
            // far as possible.
            while (ready.load() < Threads) {
                std::this_thread::yield();
            }
            // The threads share one identity. Once one of them has moved the file, the others no
            // longer find it under its name and must return nothing.
            if (DamagedStore::SetAside(file_, *seen)) {
                moved.fetch_add(1);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(moved.load(), 1);
    const auto files = SetAsideFiles(file_);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(ReadBytes(files.front()), std::string(4096, '\x01'));
}

} // namespace
