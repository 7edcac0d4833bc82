#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "framework/navigation/PageType.h"
#include "platform/foundation/Object.h"

namespace Zandrell::Commands::Navigation {

// A command whose whole action is opening one page through AppState::NavService().
class PageNavigationCommand : public Utility::AlwaysExecutableCommand {
public:
    // Whatever the parameter; waits for nothing and drops the navigation's answer. Without a
    // navigation service (before start-up has kept one) it does nothing.
    void Execute(const Platform::Object& parameter) final;

protected:
    explicit PageNavigationCommand(Framework::Navigation::PageType page) : page_(page) {}

private:
    Framework::Navigation::PageType page_;
};

} // namespace Zandrell::Commands::Navigation
