#include "app/viewmodels/BusyViewModel.h"

#include "framework/mvvm/PropertyTableBuilder.h"
#include "platform/appmodel/Package.h"
#include "shared/StringsConstant.h"

namespace Zandrell::ViewModels {

std::string BusyViewModel::Version() const
{
    return Shared::StringsConstant::GetAppVersion();
}

std::string BusyViewModel::MainTitleStr() const
{
    return "Zandrell update to " + Version();
}

std::string BusyViewModel::GreetignStr() const
{
    return "Hi guys,";
}

std::string BusyViewModel::UpdateSubjectStr() const
{
    return "Zandrell has been update to version " + Version();
}

std::string BusyViewModel::Content1Str() const
{
    return "This is a minor update which optimize total plugged in count and time since last charge. Also App "
           "startup speed is improved with new loading UI, and some other minor UI tweaks. (note:- if app take long "
           "time to load please uninstall and re-install the app. )";
}

std::string BusyViewModel::EndCommentStr() const
{
    return "That's all for today!";
}

std::string BusyViewModel::MsgEndStr() const
{
    return "Cheers,";
}

std::string BusyViewModel::MyName() const
{
    return Platform::ApplicationModel::Package::Current().UpdateNotesSignature;
}

const Framework::Mvvm::PropertyTable& BusyViewModel::Bindings() const
{
    using VM = BusyViewModel;
    static const Framework::Mvvm::PropertyTable table = Framework::Mvvm::PropertyTableBuilder<VM>()
                                                            .Property("Version", &VM::Version)
                                                            .Property("MainTitleStr", &VM::MainTitleStr)
                                                            .Property("GreetignStr", &VM::GreetignStr)
                                                            .Property("UpdateSubjectStr", &VM::UpdateSubjectStr)
                                                            .Property("Content1Str", &VM::Content1Str)
                                                            .Property("EndCommentStr", &VM::EndCommentStr)
                                                            .Property("MsgEndStr", &VM::MsgEndStr)
                                                            .Property("MyName", &VM::MyName)
                                                            .Command("CloseBusyCommand", &VM::CloseBusyCommand)
                                                            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
