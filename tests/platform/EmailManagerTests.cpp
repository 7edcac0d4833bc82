/*
 * Checks how EmailManager turns a message into a call of xdg-email and which recipients it
 * refuses. The EmailManagerTest cases swap the process starter for a recorder, so they see the
 * program and arguments without starting anything. The EmailManagerProcessTest cases use the real
 * starter and steer it through PATH, to a script that records its arguments or to an empty folder.
 * Both kinds rest on one rule: every value travels as an argument of its own and is not read by a
 * shell.
 */
#include "platform/email/EmailManager.h"

#include "support/ScopedEnvironment.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Email::EmailManager;
using Platform::Email::EmailMessage;
using Platform::Email::EmailRecipient;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;

struct Started {
    std::string program;
    std::vector<std::string> arguments;
};

class EmailManagerTest : public ::testing::Test {
protected:
    EmailManagerTest()
    {
        // The recorder holds this fixture's address, so it must not outlive the fixture. The
        // destructor takes it away with an empty function, which also lets the process tests reach
        // the real starter.
        EmailManager::Override([this](const std::string& program, const std::vector<std::string>& arguments) {
            started_.push_back({program, arguments});
            return answer_;
        });
    }
    ~EmailManagerTest() override { EmailManager::Override({}); }

    std::vector<Started> started_;
    // What the recorder reports as the outcome of a start. Tests set it before composing.
    bool answer_ = true;
};

TEST_F(EmailManagerTest, SubjectBodyThenEachAddressAsItsOwnArgument)
{
    const EmailMessage message{
        "Zandrell : ver 1.4.2.0", "Hello", {{"a@example.org", "A"}, {"b.c+tag@example.org", ""}}};

    EXPECT_TRUE(EmailManager::ShowComposeNewEmailAsync(message));

    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].program, "xdg-email");
    // Display names do not reach the command line: "A" is given for the first recipient, yet just
    // the address follows the body.
    EXPECT_EQ(started_[0].arguments, (std::vector<std::string>{"--subject", "Zandrell : ver 1.4.2.0", "--body", "Hello",
                                                               "a@example.org", "b.c+tag@example.org"}));
}

TEST_F(EmailManagerTest, AnEmptyBodyIsLeftOutAndAnEmptySubjectKept)
{
    EXPECT_TRUE(EmailManager::ShowComposeNewEmailAsync({"", "", {{"a@example.org", ""}}}));
    ASSERT_EQ(started_.size(), 1u);
    // The subject option stays even when its value is empty, while --body disappears together with
    // its text.
    EXPECT_EQ(started_[0].arguments, (std::vector<std::string>{"--subject", "", "a@example.org"}));
}

TEST_F(EmailManagerTest, TheAnswerIsWhetherTheComposerStarted)
{
    answer_ = false;
    EXPECT_FALSE(EmailManager::ShowComposeNewEmailAsync({"s", "", {{"a@example.org", ""}}}));
    EXPECT_EQ(started_.size(), 1u);
}

TEST_F(EmailManagerTest, AnAddressThatCouldBeAnOptionOrMailtoTextStartsNothing)
{
    // Refused are a leading dash, which could be read as an option, blanks and control characters,
    // characters with a meaning in a mailto link, and the forms with names, quotes or several
    // addresses. There must also be exactly one @ with text on both sides.
    const char* refused[] = {
        "",
        "-f@example.org",
        "--attach=/etc/passwd",
        "a b@example.org",
        "a@example.org ",
        "a\n@example.org",
        "a\t@example.org",
        "a\x7f@example.org",
        "a@example.org?attach=/etc/passwd",
        "a&b@example.org",
        "a%3F@example.org",
        "a#b@example.org",
        "mailto:a@example.org",
        "A <a@example.org>",
        "a,b@example.org",
        "a;b@example.org",
        "\"a\"@example.org",
        "a\\b@example.org",
        "example.org",
        "@example.org",
        "a@",
        "a@b@example.org",
    };
    for (const char* address : refused) {
        // The good address comes first on purpose. One bad recipient has to stop the whole message
        // before anything starts, not merely be skipped.
        EXPECT_FALSE(EmailManager::ShowComposeNewEmailAsync({"s", "", {{"ok@example.org", ""}, {address, ""}}}))
            << address;
    }
    EXPECT_TRUE(started_.empty()) << "a refused address must start nothing";
}

TEST_F(EmailManagerTest, PlainAddressesAreAccepted)
{
    for (const char* address : {"feedback@zandrell.invalid", "first.last+tag@sub.example.org", "o'neil@example.org",
                                "a-b_c@example-domain.org", "a@localhost"}) {
        // The fixture is shared by all rounds of the loop, so without this the count below would
        // be 2 at the second address.
        started_.clear();
        EXPECT_TRUE(EmailManager::ShowComposeNewEmailAsync({"s", "", {{address, ""}}})) << address;
        ASSERT_EQ(started_.size(), 1u) << address;
        EXPECT_EQ(started_[0].arguments.back(), address);
    }
}

TEST_F(EmailManagerTest, NoRecipientsComposesWithoutAddresses)
{
    EXPECT_TRUE(EmailManager::ShowComposeNewEmailAsync({"s", "b", {}}));
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].arguments, (std::vector<std::string>{"--subject", "s", "--body", "b"}));
}

// Only a guard: the fake composer is done within milliseconds of its start.
constexpr std::chrono::seconds Patience{30};

// The composer runs as a process of its own and may still be working when the compose call
// returns, so this polls until the record appears. A timeout gives nullopt, which differs from an
// empty record. Lines stand for arguments, which holds as long as no value contains a line break.
std::optional<std::vector<std::string>> RecordedLines(const std::filesystem::path& record)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!std::filesystem::exists(record)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ifstream in(record);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(EmailManagerProcessTest, EveryValueReachesXdgEmailAsOneArgumentAndRunsNothing)
{
    TempFolder bin;
    TempFolder work;
    const std::filesystem::path record = work.Path() / "arguments";
    const std::filesystem::path ranDollar = work.Path() / "ran-dollar";
    const std::filesystem::path ranBacktick = work.Path() / "ran-backtick";
    const std::filesystem::path ranSemicolon = work.Path() / "ran-semicolon";
    {
        // Written whole and then renamed, so the test never reads half a record.
        std::ofstream script(bin.Path() / "xdg-email");
        // Quoted "$@" keeps each argument whole, and printf repeats its format for each of them,
        // giving one line per argument. The surrounding block closes the file before it is run,
        // since Linux refuses to execute a file still open for writing.
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$@\" > \"" << record.string() << ".partial\"\n"
               << "mv \"" << record.string() << ".partial\" \"" << record.string() << "\"\n";
    }
    std::filesystem::permissions(bin.Path() / "xdg-email", std::filesystem::perms::owner_all);
    // The script needs printf and mv; the fake comes first.
    ScopedEnvironment path("PATH", bin.Path().string() + ":/usr/bin:/bin");

    // Three ways for a shell to run part of the text: after a semicolon, in $( ) and in backticks.
    // Each would create its own marker file, so a failure tells which one took effect.
    const std::string subject = "Zandrell \"quoted\" 'single' ; touch " + ranSemicolon.string() + " $(touch " +
                                ranDollar.string() + ") `touch " + ranBacktick.string() + "` | & > < * ?";
    // Begins like an option to show that the text after --body is passed on as a value, whatever
    // it looks like.
    const std::string body = "--subject; $(id) `id`";
    ASSERT_TRUE(EmailManager::ShowComposeNewEmailAsync({subject, body, {{"feedback@zandrell.invalid", ""}}}));

    EXPECT_EQ(RecordedLines(record),
              (std::vector<std::string>{"--subject", subject, "--body", body, "feedback@zandrell.invalid"}));
    for (const auto& marker : {ranDollar, ranBacktick, ranSemicolon}) {
        EXPECT_FALSE(std::filesystem::exists(marker)) << marker << ": part of the subject ran";
    }
}

TEST(EmailManagerProcessTest, WithoutXdgEmailNoComposerStarts)
{
    TempFolder empty;
    // With an empty folder as the whole PATH the program cannot be found, and that failure has to
    // come back as false from the call itself.
    ScopedEnvironment path("PATH", empty.Path().string());
    EXPECT_FALSE(EmailManager::ShowComposeNewEmailAsync({"s", "", {{"a@example.org", ""}}}));
}

} // namespace
