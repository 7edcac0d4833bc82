#pragma once

#include "app/mvvm/ViewModelBase.h"
#include "framework/mvvm/PropertyTable.h"
#include "platform/foundation/Uri.h"

#include <memory>
#include <string>

namespace Zandrell::ViewModels {

// The about page: the installed package's logo, name, publisher and version, and the web link.
// No fields: every property is read from Platform::ApplicationModel::Package::Current() when it
// is read, and none raises a notification. Package failures are not caught.
class AboutPartViewModel : public Mvvm::ViewModelBase {
public:
    AboutPartViewModel() = default;

    // The package's logo.
    std::shared_ptr<const Platform::Uri> Logo() const;
    std::string DisplayName() const;
    // The package's publisher display name.
    std::string Publisher() const;
    // StringsConstant::GetAppVersion(): Major.Minor.Build.Revision.
    std::string Version() const;
    // The package's web link, as a new address object at every read.
    std::shared_ptr<const Platform::Uri> RateMe() const;

    // Logo, DisplayName, Publisher, Version, RateMe, all read-only; the two addresses are boxed
    // as their text (what a QML image source or link takes).
    const Framework::Mvvm::PropertyTable& Bindings() const override;
};

} // namespace Zandrell::ViewModels
