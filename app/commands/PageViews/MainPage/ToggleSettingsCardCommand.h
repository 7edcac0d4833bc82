#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::Commands::PageViews::MainPage {

// Expands or collapses the main page's settings card.
class ToggleSettingsCardCommand final : public Utility::AlwaysExecutableCommand {
public:
    ToggleSettingsCardCommand() = default;

    // Whatever the parameter, on the locator's main page view model (made if need be); without
    // a locator (before start-up has kept one) it does nothing.
    void Execute(const Platform::Object& parameter) override;
};

} // namespace Zandrell::Commands::PageViews::MainPage
