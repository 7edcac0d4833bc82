// A timer run as the user's systemd starts it: the registration writes the units from the
// application's environment, the task host runs with only what the service unit gives it on
// top of the user manager's own environment, and the application imports what the run wrote.
#include "tests/app/BatteryServiceScene.h"

#include "app/services/BatteryService/BatteryService.h"
#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"
#include "tests/support/Process.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SystemdUnitFile.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using AppTests::BatteryServiceScene;
using Platform::DateTime;
using Platform::Globalization::CultureInfo;
using TestSupport::ScopedEnvironment;
using namespace TestSupport::SystemdUnitFile;

namespace {

// Looks beside the running test binary, found through /proc/self/exe, so the result does not
// depend on the working directory. The named program has to be built into that same directory.
std::filesystem::path BuiltProgram(const char* name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs a program without a shell with exactly this environment; its exit code, -1 if none.
int RunWithEnvironment(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment)
{
    // posix_spawn takes pointers to writable characters, hence the copy of the const words. It
    // must outlive the spawn call, because argv points into it.
    std::vector<std::string> argvText = words;
    std::vector<char*> argv;
    for (std::string& word : argvText) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (const auto& [name, value] : environment) {
        envText.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    // Pointers are taken in a second pass, once envText has stopped growing. Taken while it grew,
    // they would dangle, since a reallocation moves the strings.
    for (std::string& assignment : envText) {
        envp.push_back(assignment.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    // There is no PATH search here, so the first word must be a path to the program, and the word
    // list must not be empty.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    // A child killed by a signal gives -1, like a failed spawn, so a caller comparing with 0
    // rejects both.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Cuts the fraction of a second, so 10:00:07.8 becomes 10:00:07. As a lower bound this still holds
// for a stamp stored in whole seconds, which would otherwise seem to precede the run.
DateTime WholeSeconds(const DateTime& time)
{
    return time.AddTicks(-(time.Ticks() % Platform::TimeSpan::TicksPerSecond));
}

// The name becomes the test's suffix, so it may hold only letters, digits and underscores. The
// other two go into LANG and TZ.
struct CultureCase {
    const char* name;
    const char* lang;
    const char* zone;
};

class TimerRunCulture : public ::testing::TestWithParam<CultureCase> {};

TEST_P(TimerRunCulture, ARunIsImportedAtTheInstantItWasTaken)
{
    BatteryServiceScene scene;
    const std::filesystem::path units = std::getenv("ZANDRELL_SYSTEMD_USER_DIR");
    // A user systemd that answers and does what it is told, without running anything.
    const ScopedEnvironment systemctl("ZANDRELL_SYSTEMCTL", "/bin/true");
    const ScopedEnvironment host("ZANDRELL_BGTASK", BuiltProgram("zandrell-bgtask").string());
    const ScopedEnvironment battery("ZANDRELL_BATTERY", "simulated");
    const ScopedEnvironment lang("LANG", GetParam().lang);
    // LC_ALL and the category variables take precedence over LANG. Left over from the developer's
    // shell, they would decide the culture instead of the case.
    const ScopedEnvironment all("LC_ALL", std::nullopt);
    const ScopedEnvironment time("LC_TIME", std::nullopt);
    const ScopedEnvironment numeric("LC_NUMERIC", std::nullopt);
    const ScopedEnvironment zone("TZ", GetParam().zone);
    CultureInfo::SetCurrentCulture(nullptr); // the application's culture comes from LANG

    // The tool is a child process and inherits the variables scoped above, so they must be in
    // place before it starts.
    ASSERT_EQ(TestSupport::RunProcess(TestSupport::ToolPath("background_helper_tool"), {}).exitCode, 0);
    const Unit service = ParseUnit(units / "zandrell-GetBatteryInfo_In15_Task.service");

    // The user manager's own environment, then what the unit sets.
    std::map<std::string, std::string> environment{{"LANG", "C"}, {"PATH", "/usr/bin:/bin"}};
    for (const std::string& value : Values(service, "Service", "Environment")) {
        const std::string assignment = EnvironmentWord(value);
        // Splits at the first equals sign, so a value may contain more of them. LANG=de_DE.UTF-8
        // splits at index 4 and replaces the C set above.
        const std::size_t equals = assignment.find('=');
        ASSERT_NE(equals, std::string::npos) << value;
        environment[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    EXPECT_EQ(environment["LANG"], GetParam().lang);
    EXPECT_EQ(environment["TZ"], GetParam().zone);
    // Uses count because operator[] would insert an empty LC_ALL, which the run would then
    // receive.
    EXPECT_EQ(environment.count("LC_ALL"), 0u);
    const std::vector<std::string> exec = Values(service, "Service", "ExecStart");
    ASSERT_EQ(exec.size(), 1u);

    const DateTime before = WholeSeconds(DateTime::UtcNow());
    ASSERT_EQ(RunWithEnvironment(ExecStartWords(exec[0]), environment), 0);
    const DateTime after = DateTime::UtcNow();
    ASSERT_FALSE(BatteryServiceScene::FileText().empty()) << "the run appends its record";

    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    Zandrell::Services::BatteryService::BatteryService started;
    scene.Initialize(started);
    const auto& items = started.OverAllBatteryItemsDescByDate();
    ASSERT_EQ(items.size(), 1u) << "the record parses in the application's culture: "
                                << BatteryServiceScene::FileText();
    // The bounds are in UTC, so the stamp is converted before comparing. A record read in the
    // wrong zone would be off by an hour or more and fall outside them.
    const DateTime taken = items.front()->DateTimeStamp().ToUniversalTime();
    EXPECT_GE(taken, before) << BatteryServiceScene::FileText();
    EXPECT_LE(taken, after) << BatteryServiceScene::FileText();
    EXPECT_EQ(items.front()->Date(), Shared::StringsConstant::GetDateInInt(items.front()->DateTimeStamp()));
}

// The two cases differ in date order and lie on opposite sides of UTC, so an offset applied with
// the wrong sign cannot pass in either.
INSTANTIATE_TEST_SUITE_P(Cultures, TimerRunCulture,
                         ::testing::Values(CultureCase{"GermanInBerlin", "de_DE.UTF-8", "Europe/Berlin"},
                                           CultureCase{"AmericanInNewYork", "en_US.UTF-8", "America/New_York"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
