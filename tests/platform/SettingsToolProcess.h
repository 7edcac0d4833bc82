#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The settings tool started as a process of its own, with this process's environment (so the
// same ZANDRELL_HOME). Its standard output is collected when asked for.
class SettingsToolProcess {
public:
    explicit SettingsToolProcess(const std::vector<std::string>& arguments, bool captureOutput = false);
    ~SettingsToolProcess();
    SettingsToolProcess(const SettingsToolProcess&) = delete;
    SettingsToolProcess& operator=(const SettingsToolProcess&) = delete;

    // Waits for the end; the exit status, or -1 when it did not exit normally.
    int Wait();
    const std::string& Output() const { return output_; }

    // Runs it to the end and gives its output; fails the test when it does not exit with 0.
    static std::string Run(const std::vector<std::string>& arguments);

private:
    pid_t pid_ = -1;
    int outputPipe_ = -1;
    int status_ = -1;
    std::string output_;
};
