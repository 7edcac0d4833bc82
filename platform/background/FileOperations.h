#pragma once

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace Platform::Background {

// The calls that make a replaced file durable and put it in place. Always the system's own in
// the programs; a test swaps one for a call that fails the way a full or failing disk does.
struct FileOperations {
    std::function<int(int descriptor)> Fsync = [](int descriptor) { return ::fsync(descriptor); };
    std::function<int(const char* from, const char* to)> Rename = [](const char* from, const char* to) {
        return std::rename(from, to);
    };

    static const FileOperations& System()
    {
        static const FileOperations system;
        return system;
    }
};

} // namespace Platform::Background
