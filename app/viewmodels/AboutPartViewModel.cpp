#include "app/viewmodels/AboutPartViewModel.h"

#include "framework/mvvm/PropertyTableBuilder.h"
#include "platform/appmodel/Package.h"
#include "shared/StringsConstant.h"

namespace Zandrell::ViewModels {

using Platform::ApplicationModel::Package;

std::shared_ptr<const Platform::Uri> AboutPartViewModel::Logo() const
{
    return std::make_shared<const Platform::Uri>(Package::Current().Logo);
}

std::string AboutPartViewModel::DisplayName() const
{
    return Package::Current().DisplayName;
}

std::string AboutPartViewModel::Publisher() const
{
    return Package::Current().PublisherDisplayName;
}

std::string AboutPartViewModel::Version() const
{
    return Shared::StringsConstant::GetAppVersion();
}

std::shared_ptr<const Platform::Uri> AboutPartViewModel::RateMe() const
{
    return std::make_shared<const Platform::Uri>(Package::Current().WebLink);
}

const Framework::Mvvm::PropertyTable& AboutPartViewModel::Bindings() const
{
    using VM = AboutPartViewModel;
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("Logo", [](const VM& vm) { return vm.Logo()->AbsoluteUri(); })
            .Property("DisplayName", &VM::DisplayName)
            .Property("Publisher", &VM::Publisher)
            .Property("Version", &VM::Version)
            .Property("RateMe", [](const VM& vm) { return vm.RateMe()->AbsoluteUri(); })
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
