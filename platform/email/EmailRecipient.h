#pragma once

#include <string>

namespace Platform::Email {

// One addressee. The desktop composer is given the address only; the name is kept for callers
// that show it.
struct EmailRecipient {
    std::string Address;
    std::string Name;
};

} // namespace Platform::Email
