#pragma once

#include "app/commands/Busy/CloseBusyCommand.h"
#include "app/mvvm/ViewModelBase.h"
#include "framework/mvvm/PropertyTable.h"

#include <string>

namespace Zandrell::ViewModels {

// The texts of the update notes that the busy overlay shows after a version change, and the
// command that closes them. The version is read from the package on every read; nothing here
// changes, so nothing is notified.
class BusyViewModel : public Mvvm::ViewModelBase {
public:
    BusyViewModel() = default;

    std::string Version() const;
    std::string MainTitleStr() const;
    std::string GreetignStr() const;
    std::string UpdateSubjectStr() const;
    std::string Content1Str() const;
    std::string EndCommentStr() const;
    std::string MsgEndStr() const;
    // The signature configured with the package.
    std::string MyName() const;
    Commands::Busy::CloseBusyCommand& CloseBusyCommand() { return closeBusyCommand_; }

    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    Commands::Busy::CloseBusyCommand closeBusyCommand_;
};

} // namespace Zandrell::ViewModels
