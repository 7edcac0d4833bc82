#include "app/App.h"

#include "platform/system/AnalyticsInfo.h"

namespace Zandrell {

void App::DecideCurrDeviceFamily(const std::function<std::string()>& readDeviceFamily)
{
    CurrDeviceFamily = Models::CurrentDeviceFamily::Mobile;
    try {
        if (readDeviceFamily() == Platform::System::AnalyticsInfo::DesktopFamily) {
            CurrDeviceFamily = Models::CurrentDeviceFamily::Desktop;
        }
    } catch (...) {
        // The rule: a device family that cannot be read is a phone's, silently.
    }
}

void App::DecideCurrDeviceFamily()
{
    DecideCurrDeviceFamily(&Platform::System::AnalyticsInfo::DeviceFamily);
}

} // namespace Zandrell
