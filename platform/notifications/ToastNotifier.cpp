/*
 * Shows a toast on the desktop and records it. Show converts the toast's XML into a desktop
 * notification, asks the bus which server is running, and reuses the stored id when that same
 * server gave it. The toast is logged whether or not it was shown, and a new id is saved only when
 * a server returned one.
 */
#include "platform/notifications/ToastNotifier.h"

#include "platform/appmodel/Package.h"
#include "platform/notifications/DesktopNotificationBus.h"
#include "platform/notifications/NotificationLog.h"
#include "platform/notifications/ToastIdStore.h"
#include "platform/storage/ApplicationData.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Platform::Notifications {

namespace {

constexpr std::string_view PackageScheme = "ms-appx:///";
constexpr std::string_view FileScheme = "file://";

// Package files sit beside the executables (the application and the task host share bin/).
std::filesystem::path InstallFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current directory stands in for the install folder.
    return error ? std::filesystem::current_path() : executable.parent_path();
}

// The notification server takes a file path or an icon name.
std::string IconFor(const std::string& source)
{
    if (source.starts_with(PackageScheme)) {
        return (InstallFolder() / source.substr(PackageScheme.size())).string();
    }
    if (source.starts_with(FileScheme)) {
        return source.substr(FileScheme.size());
    }
    return source;
}

DesktopNotificationBus::Notification DesktopFormOf(const ToastNotification& toast)
{
    DesktopNotificationBus::Notification notification;
    notification.AppName = ApplicationModel::Package::Current().DisplayName;
    const XmlDocument& content = toast.Content();
    // The texts of the first binding: a title, then the lines of the body.
    const std::vector<XmlElement> bindings = content.GetElementsByTagName("binding");
    // Later bindings are ignored, so their texts are not mixed in; a document with no binding uses
    // all its text elements.
    const std::vector<XmlElement> texts =
        bindings.empty() ? content.GetElementsByTagName("text") : bindings.front().GetElementsByTagName("text");
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index == 0) {
            notification.Summary = texts[index].InnerText();
        } else {
            // The line break goes between body lines, not before the first: texts A, B and C give
            // the summary A and the body "B\nC".
            notification.Body += (index > 1 ? "\n" : "") + texts[index].InnerText();
        }
    }
    for (const XmlElement& image : content.GetElementsByTagName("image")) {
        // Only the first image with this placement becomes the icon; without one the icon stays
        // empty.
        if (image.GetAttribute("placement") == "appLogoOverride") {
            notification.AppIcon = IconFor(image.GetAttribute("src"));
            break;
        }
    }
    notification.StackTag = toast.Tag() + "/" + toast.Group();
    return notification;
}

} // namespace

ToastNotifier::ToastNotifier(std::filesystem::path folder, std::chrono::milliseconds busTimeout)
    : folder_(std::move(folder)), busTimeout_(busTimeout)
{}

std::filesystem::path ToastNotifier::LogFile() const
{
    return folder_ / "notifications.log";
}

std::filesystem::path ToastNotifier::IdFile() const
{
    return folder_ / "toast-ids.xml";
}

void ToastNotifier::Show(const ToastNotification& toast)
{
    Storage::ApplicationData::EnsureFolder(folder_);
    ToastIdStore ids(IdFile());
    std::optional<DesktopNotificationBus::Shown> shown;
    DesktopNotificationBus bus(busTimeout_);
    if (bus.Connected()) {
        DesktopNotificationBus::Notification notification = DesktopFormOf(toast);
        // An id is only meaningful to the server instance that gave it; another one might
        // have given it to a different application's notification.
        const std::string server = bus.CurrentServer();
        const std::optional<ToastIdStore::Entry> previous = ids.Lookup(toast.Tag(), toast.Group());
        // An empty server key means no running server could be identified, so it must not match a
        // stored empty one. Without a match ReplacesId stays 0, which asks for a new notification.
        if (previous && !server.empty() && previous->Server == server) {
            notification.ReplacesId = previous->Id;
        }
        shown = bus.Notify(notification);
    }
    // The log entry comes before the id is saved; if the append throws, the id is not stored.
    // Without a connection or a reply the logged id is 0.
    NotificationLog(LogFile()).Append(toast, shown ? shown->Id : 0);
    if (shown) {
        ids.Save(toast.Tag(), toast.Group(), {shown->Server, shown->Id});
    }
}

} // namespace Platform::Notifications
