// The background task registry of $ZANDRELL_HOME from a process of its own:
//   background_registry_tool register NAME ENTRYPOINT MINUTES [one-shot]
//   background_registry_tool list        prints "NAME ENTRYPOINT MINUTES periodic|one-shot" a line
// Exit status: 0 done, 2 bad arguments or a registry error (told on standard error).
// Without ZANDRELL_SYSTEMCTL it takes /bin/false, so it never reaches the machine's systemd.

#include "platform/background/BackgroundTaskRegistration.h"
#include "platform/background/BackgroundTaskRegistry.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

using Platform::Background::BackgroundTaskRegistration;
using Platform::Background::BackgroundTaskRegistry;
using Platform::Background::TimeTrigger;

int main(int argc, char** argv)
{
    ::setenv("ZANDRELL_SYSTEMCTL", "/bin/false", 0);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        BackgroundTaskRegistry registry;
        const bool oneShot = arguments.size() == 5 && arguments[4] == "one-shot";
        if (arguments.size() == (oneShot ? 5u : 4u) && arguments[0] == "register") {
            registry.Register({arguments[1], arguments[2],
                               TimeTrigger(static_cast<std::uint32_t>(std::stoul(arguments[3])), oneShot)});
            return 0;
        }
        if (arguments.size() == 1 && arguments[0] == "list") {
            for (const BackgroundTaskRegistration& task : registry.AllTasks()) {
                std::cout << task.Name() << ' ' << task.TaskEntryPoint() << ' ' << task.Trigger().FreshnessTime() << ' '
                          << (task.Trigger().OneShot() ? "one-shot" : "periodic") << '\n';
            }
            return 0;
        }
        std::cerr << "usage: background_registry_tool register NAME ENTRYPOINT MINUTES [one-shot] | list\n";
    } catch (const std::exception& error) {
        std::cerr << "background_registry_tool: " << error.what() << '\n';
    }
    return 2;
}
