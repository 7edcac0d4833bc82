#pragma once

#include "platform/email/EmailRecipient.h"

#include <string>
#include <vector>

namespace Platform::Email {

// A message prepared for the user's mail application; nothing here sends it.
struct EmailMessage {
    std::string Subject;
    std::string Body;
    std::vector<EmailRecipient> To;
};

} // namespace Platform::Email
