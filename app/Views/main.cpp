#include "app/Views/Program.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int exitCode = Zandrell::Program::Main(argc, argv);
    // No shutdown step: every sample and setting is stored when it is made, and the battery
    // watcher and pool threads may still be publishing to a window that is gone.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
