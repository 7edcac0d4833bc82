#pragma once

#include "platform/email/EmailMessage.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::Email {

// Opens the compose window of the desktop's mail application with a prepared message:
// xdg-email, started without a shell, every value one argument of its own. Recipients must be
// plain local@domain addresses: one starting with '-' would be read as an option, and control
// characters, spaces, the characters an address can only hold quoted, and those a mailto address
// gives a meaning ('?', '&', '#', '%') would let the address add to the message. Such an address
// is refused, and then nothing starts. Starting does not wait for the composer, as with Launcher.
class EmailManager {
public:
    EmailManager() = delete;

    // Takes every start in place of xdg-email, for tests: answers whether it "started".
    using Handler = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;

    static constexpr const char* Composer = "xdg-email";

    // Whether a composer started; false, with nothing started, for a refused address. The
    // answer is ready at once.
    static bool ShowComposeNewEmailAsync(const EmailMessage& message);

    // An empty handler puts xdg-email back.
    static void Override(Handler handler);
};

} // namespace Platform::Email
