#include "tests/platform/SettingsToolProcess.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

SettingsToolProcess::SettingsToolProcess(const std::vector<std::string>& arguments, bool captureOutput)
{
    const std::string program = TestSupport::ToolPath("settings_tool").string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    }
    const int result = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput) {
        ::close(pipeEnds[1]);
        outputPipe_ = pipeEnds[0];
    }
    if (result != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program);
    }
}

SettingsToolProcess::~SettingsToolProcess()
{
    Wait();
}

int SettingsToolProcess::Wait()
{
    if (outputPipe_ >= 0) {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(outputPipe_, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
            if (count > 0) {
                output_.append(buffer, static_cast<std::size_t>(count));
            }
        }
        ::close(outputPipe_);
        outputPipe_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
    return status_;
}

std::string SettingsToolProcess::Run(const std::vector<std::string>& arguments)
{
    SettingsToolProcess process(arguments, true);
    EXPECT_EQ(process.Wait(), 0) << "settings_tool " << (arguments.empty() ? "" : arguments[0]);
    return process.Output();
}
