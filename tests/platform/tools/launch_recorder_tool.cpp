// Stands in for an opener: writes its arguments, each followed by a NUL byte, to the file named
// by $ZANDRELL_LAUNCH_RECORD. The text appears in one rename, so a reader never sees half of it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* record = std::getenv("ZANDRELL_LAUNCH_RECORD");
    if (record == nullptr) {
        std::fprintf(stderr, "launch_recorder_tool: ZANDRELL_LAUNCH_RECORD is not set\n");
        return 2;
    }
    const std::string partial = std::string(record) + ".partial." + std::to_string(::getpid());
    {
        std::ofstream out(partial, std::ios::binary);
        for (int i = 1; i < argc; ++i) {
            out << argv[i] << '\0';
        }
    }
    std::filesystem::rename(partial, record);
    return 0;
}
