#pragma once

#include <string>

namespace Shared::Services {

// The texts of one alert toast.
class Toast {
public:
    std::string title;   // first line
    std::string content; // second line
    std::string image;   // the logo location as well; not used when sending
    std::string logo;    // shown as the application logo
};

} // namespace Shared::Services
