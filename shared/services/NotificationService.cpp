#include "shared/services/NotificationService.h"

#include "platform/foundation/DebugLog.h"
#include "platform/foundation/Object.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/notifications/ToastNotification.h"
#include "platform/notifications/ToastNotificationManager.h"
#include "platform/notifications/XmlDocument.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/services/BatteryReportService.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Shared::Services {

using Platform::Object;
using Platform::Globalization::CultureInfo;
using Platform::Power::BatteryStatus;

namespace {

constexpr int FullChargeId = 1111;
constexpr int AbovePercentageId = 2222;
constexpr int BelowPercentageId = 3333;
constexpr int FastDrainId = 4444;
constexpr int LowBatteryId = 5555;
constexpr int ChargeTimeId = 6666;
constexpr int DischargeTimeId = 7777;

constexpr double FullChargePercent = 99.6;
constexpr double LowBatteryPercent = 10;
constexpr const char* AlertTitle = "Zandrell Alert";
constexpr const char* ToastLogo = "ms-appx:///Assets/StoreLogo.png";

// Absent is 0; a value of another kind, or a failed read, compares the reading with itself.
double PreviousPercentage(double cur)
{
    try {
        const Object stored = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BatteryCurrentPercentage);
        switch (stored.GetKind()) {
        case Object::Kind::Empty:
            return 0;
        case Object::Kind::Double:
            return stored.As<double>();
        case Object::Kind::Int32:
            return stored.As<std::int32_t>();
        case Object::Kind::Int64:
            return static_cast<double>(stored.As<std::int64_t>());
        default:
            return cur;
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("notifications");
        return cur;
    }
}

Toast MakeToast(std::string title, std::string content)
{
    Toast toast;
    toast.title = std::move(title);
    toast.content = std::move(content);
    toast.image = ToastLogo;
    toast.logo = ToastLogo;
    return toast;
}

std::string Number(double value)
{
    return CultureInfo::CurrentCulture().FormatDouble(value);
}

std::string Number(std::int32_t value)
{
    return CultureInfo::CurrentCulture().FormatInteger(value);
}

} // namespace

void NotificationService::InitNotification(const Models::BG_BatteryInfoData& BatteryInfoData,
                                           NotificationPriority NotifPriority,
                                           const Models::BG_BatterySettings& BatterySettings)
{
    const double cur = BatteryInfoData.BatteryPercent();
    const double prev = PreviousPercentage(cur);
    // Stored before the rules, so the next run or cycle compares with this reading.
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BatteryCurrentPercentage, Object(cur));

    const double rem = BatteryInfoData.RemainingTimeInMinutes();
    const bool allRules = NotifPriority != NotificationPriority::Low;
    const BatteryStatus status = BatteryInfoData.Status();

    // Comparisons with not-a-number are false, so an undefined remaining time fires nothing.
    if (status == BatteryStatus::Charging) {
        if (BatterySettings.IsBattFullyChargeSet && cur >= FullChargePercent) {
            SendNotification(MakeToast("Battery Fully Charged", "You can unplug charger now!"), FullChargeId);
        }
        if (allRules && BatterySettings.IsBattGrtPerSet && cur >= prev && cur >= BatterySettings.BattGrtPercent) {
            SendNotification(
                MakeToast(AlertTitle, "Battery Reached above " + Number(BatterySettings.BattGrtPercent) + "%"),
                AbovePercentageId);
        }
        if (allRules && BatterySettings.IsBattRemCharTimeSet && rem <= BatterySettings.BattRemCharTime) {
            SendNotification(MakeToast(AlertTitle, "Time left for complete charge " + Number(rem) + " minutes"),
                             ChargeTimeId);
        }
    } else if (status == BatteryStatus::Discharging) {
        if (allRules && BatterySettings.IsBattLessPerSet && cur <= prev && cur <= BatterySettings.BattLessPercent) {
            SendNotification(
                MakeToast(AlertTitle, "Battery Reached below " + Number(BatterySettings.BattLessPercent) + "%"),
                BelowPercentageId);
        }
        if (allRules && BatterySettings.IsBattRemDischarTimeSet && rem <= BatterySettings.BattRemDischarTime) {
            SendNotification(MakeToast(AlertTitle, "Time left for complete discharge " + Number(rem) + " minutes"),
                             DischargeTimeId);
        }
        if (allRules && BatterySettings.IsBattGrtDisRateSet && cur <= prev &&
            BatteryReportService::GetChargeRateInPercentage(BatteryInfoData._batteryReportItem()) >=
                BatterySettings.BattGrtDisRate) {
            SendNotification(
                MakeToast(AlertTitle, "Battery discharge quickly at " + Number(BatterySettings.BattGrtDisRate) + "%"),
                FastDrainId);
        }
        if (BatterySettings.IsBattLowSet && cur <= prev && cur < LowBatteryPercent) {
            SendNotification(MakeToast("Battery Low", "Battery Reached below " + Number(cur) + "%"), LowBatteryId);
        }
    }
}

void NotificationService::SendNotification(const Toast& toastMsg, int conversationId)
{
    using namespace Platform::Notifications;
    XmlDocument payload;
    XmlElement toast = payload.CreateDocumentElement("toast");
    toast.SetAttribute("launch", "conversationId=" + std::to_string(conversationId));
    XmlElement binding = toast.AppendChild("visual").AppendChild("binding");
    binding.SetAttribute("template", "ToastGeneric");
    binding.AppendChild("text").SetInnerText(toastMsg.title);
    binding.AppendChild("text").SetInnerText(toastMsg.content);
    XmlElement logo = binding.AppendChild("image");
    logo.SetAttribute("placement", "appLogoOverride");
    logo.SetAttribute("src", toastMsg.logo);

    ToastNotification notification(std::move(payload));
    notification.SetTag("1");
    notification.SetGroup("wallPosts");
    ToastNotificationManager::CreateToastNotifier().Show(notification);
}

} // namespace Shared::Services
