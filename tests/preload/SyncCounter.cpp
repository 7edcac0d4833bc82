// Preloaded into a process under test: every fsync and fdatasync it makes appends the synced
// file's path as a line to $ZANDRELL_SYNC_LOG, then does the real call.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using SyncCall = int (*)(int);

void Record(int descriptor)
{
    const char* const log = std::getenv("ZANDRELL_SYNC_LOG");
    if (log == nullptr) {
        return;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char line[PATH_MAX + 1];
    const ssize_t length = ::readlink(link, line, PATH_MAX);
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    line[size] = '\n';
    const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out >= 0) {
        (void)!::write(out, line, size + 1);
        ::close(out);
    }
}

int Forward(const char* name, int descriptor)
{
    Record(descriptor);
    const auto real = reinterpret_cast<SyncCall>(::dlsym(RTLD_NEXT, name));
    return real != nullptr ? real(descriptor) : -1;
}

} // namespace

extern "C" int fsync(int descriptor)
{
    return Forward("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    return Forward("fdatasync", descriptor);
}
