/*
 * Covers HandoffFile used by one process: appending, reading back, missing and empty files,
 * failures and a long file. Each test gets a fresh temporary folder and starts without the handoff
 * file, so the first append or read meets a missing one.
 */
#include "shared/handoff/HandoffFile.h"

#include "platform/globalization/CultureInfo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>

using Platform::Globalization::CultureInfo;
using Shared::Handoff::HandoffFile;

namespace {

// Ten fields separated by '*' and closed by '?', with date and decimals as en-US writes them.
const char* const RecordA = "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*12500?";
const char* const RecordB = "12/19/2026 8:30:02 AM*20261219*510*51*90*Charging*45120*40860*36774*12000?";

std::string Contents(const std::filesystem::path& file)
{
    // Binary, so the comparison sees the stored bytes unchanged.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HandoffFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder_;
    // Built from folder_, which therefore has to be declared first.
    std::filesystem::path file_ = folder_.Path() / "bgbatteryfile.txt";
    const CultureInfo& en_ = *CultureInfo::GetCulture("en-US");
};

TEST_F(HandoffFileTest, FirstAppendCreatesAnOwnerOnlyFileHoldingJustTheRecord)
{
    HandoffFile::Append(file_, RecordA);
    EXPECT_EQ(Contents(file_), RecordA);
    struct stat status {};
    ASSERT_EQ(::stat(file_.c_str(), &status), 0);
    // The mask leaves only the permission bits: read and write for the owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(HandoffFileTest, AppendsStandSideBySide)
{
    HandoffFile::Append(file_, RecordA);
    HandoffFile::Append(file_, RecordB);
    EXPECT_EQ(Contents(file_), std::string(RecordA) + RecordB);
    const auto read = HandoffFile::Read(file_, en_);
    ASSERT_EQ(read.Records.size(), 2u);
    // Minutes since midnight: 8:15 is 8 * 60 + 15 = 495.
    EXPECT_EQ(read.Records[0].Time, 495);
    EXPECT_EQ(read.Records[1].Time, 510);
    EXPECT_EQ(read.ConsumedBytes, Contents(file_).size());
}

TEST_F(HandoffFileTest, MissingOrEmptyFileHoldsNoRecords)
{
    EXPECT_TRUE(HandoffFile::Read(file_, en_).Records.empty());
    // The temporary stream creates the file, or empties it, and closes it at once.
    std::ofstream{file_};
    const auto read = HandoffFile::Read(file_, en_);
    EXPECT_TRUE(read.Records.empty());
    EXPECT_EQ(read.ConsumedBytes, 0u);
}

TEST_F(HandoffFileTest, FailuresReachTheCaller)
{
    // A folder in the way of the file, and a file in the way of the folder.
    std::filesystem::create_directory(file_);
    EXPECT_THROW(HandoffFile::Append(file_, RecordA), std::system_error);
    EXPECT_THROW(HandoffFile::Read(file_, en_), std::system_error);
    const auto blocked = folder_.Path() / "plain";
    std::ofstream{blocked};
    // The parent is a regular file, so no file can be created below it.
    EXPECT_THROW(HandoffFile::Append(blocked / "bgbatteryfile.txt", RecordA), std::system_error);
}

TEST_F(HandoffFileTest, LargeFileIsReadWhole)
{
    // More than one read's worth of text.
    for (int i = 0; i < 3000; ++i) {
        HandoffFile::Append(file_, RecordA);
    }
    // The record has 77 bytes, so the file holds 231000; a record cut at the edge of a read would
    // change the count.
    EXPECT_EQ(HandoffFile::Read(file_, en_).Records.size(), 3000u);
}

} // namespace
