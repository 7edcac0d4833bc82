#pragma once

#include <sys/types.h>

namespace TestSupport {

// Sets the process's umask for one scope and puts the earlier one back at its end.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

} // namespace TestSupport
