// Shows toasts from a process of its own, with the package of $ZANDRELL_HOME and the session
// bus of $DBUS_SESSION_BUS_ADDRESS:
//   toast_sender TAG GROUP TITLE BODY COUNT
// Exit status: 0 shown, 1 a toast failed, 2 bad arguments.

#include "platform/notifications/ToastNotification.h"
#include "platform/notifications/ToastNotificationManager.h"
#include "platform/notifications/XmlDocument.h"

#include <cstdio>
#include <exception>
#include <string>

using namespace Platform::Notifications;

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: toast_sender TAG GROUP TITLE BODY COUNT\n");
        return 2;
    }
    try {
        const int count = std::stoi(argv[5]);
        for (int index = 0; index < count; ++index) {
            XmlDocument content;
            XmlElement binding = content.CreateDocumentElement("toast").AppendChild("visual").AppendChild("binding");
            binding.SetAttribute("template", "ToastGeneric");
            binding.AppendChild("text").SetInnerText(argv[3]);
            binding.AppendChild("text").SetInnerText(std::string(argv[4]) + " #" + std::to_string(index));
            ToastNotification toast(content);
            toast.SetTag(argv[1]);
            toast.SetGroup(argv[2]);
            ToastNotificationManager::CreateToastNotifier().Show(toast);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "toast_sender: %s\n", error.what());
        return 1;
    }
    return 0;
}
