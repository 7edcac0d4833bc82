#include "platform/email/EmailManager.h"

#include "platform/system/Launcher.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>

namespace Platform::Email {

namespace {

std::mutex handlerMutex;
EmailManager::Handler overridden;

// Specials of an address that would need quoting, and the characters a composer reading the
// address as mailto text would take as its query, fragment or an escape.
constexpr std::string_view Refused = "()<>[]:;,\"\\?&#%";

bool IsAcceptableAddress(std::string_view address)
{
    if (address.empty() || address.front() == '-') {
        return false;
    }
    const bool refusedCharacter = std::ranges::any_of(address, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || Refused.find(c) != std::string_view::npos;
    });
    if (refusedCharacter) {
        return false;
    }
    const std::size_t at = address.find('@');
    return at != 0 && at != std::string_view::npos && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos;
}

} // namespace

bool EmailManager::ShowComposeNewEmailAsync(const EmailMessage& message)
{
    std::vector<std::string> arguments{"--subject", message.Subject};
    if (!message.Body.empty()) {
        arguments.insert(arguments.end(), {"--body", message.Body});
    }
    for (const EmailRecipient& recipient : message.To) {
        if (!IsAcceptableAddress(recipient.Address)) {
            return false;
        }
        arguments.push_back(recipient.Address);
    }

    Handler handler;
    {
        std::lock_guard lock(handlerMutex);
        handler = overridden;
    }
    return handler ? handler(Composer, arguments) : System::Launcher::StartProgram(Composer, arguments);
}

void EmailManager::Override(Handler handler)
{
    std::lock_guard lock(handlerMutex);
    overridden = std::move(handler);
}

} // namespace Platform::Email
