#include "ScopedUmask.h"

#include <sys/stat.h>

namespace TestSupport {

ScopedUmask::ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}

ScopedUmask::~ScopedUmask()
{
    ::umask(previous_);
}

} // namespace TestSupport
