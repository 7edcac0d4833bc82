/*
 * Remembers in a small XML file which server and id last showed the toast of each tag and group.
 * Lookup and Save both load the whole file afresh, so they see what other processes have written.
 * Save changes the loaded document and replaces the file with it, and nothing is locked between
 * the load and the write.
 */
#include "platform/notifications/ToastIdStore.h"

#include "platform/foundation/DebugLog.h"
#include "platform/notifications/NotificationFiles.h"
#include "platform/notifications/XmlDocument.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Platform::Notifications {

namespace {

constexpr const char* RootName = "toasts";
constexpr const char* EntryName = "toast";

// A missing file yields an empty document, and so does text rejected with invalid_argument. A
// filesystem error from the read is not caught and reaches the caller.
XmlDocument LoadOrEmpty(const std::filesystem::path& file)
{
    XmlDocument document;
    try {
        if (const std::optional<std::string> text = NotificationFiles::Read(file)) {
            document.LoadXml(*text);
        }
    } catch (const std::invalid_argument&) {
        Platform::DebugLog::Swallowed("notifications");
        // A damaged file only costs the replacement of earlier toasts.
    }
    return document;
}

// Both attributes must match; the first entry that does wins.
std::optional<XmlElement> FindEntry(const XmlDocument& document, const std::string& tag, const std::string& group)
{
    for (const XmlElement& entry : document.GetElementsByTagName(EntryName)) {
        if (entry.GetAttribute("tag") == tag && entry.GetAttribute("group") == group) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ParseId(const std::string& text)
{
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one number in range: "42" gives 42, while "42x" stops before the end
    // and "4294967296" overflows 32 bits, so both give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return id;
}

} // namespace

ToastIdStore::ToastIdStore(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<ToastIdStore::Entry> ToastIdStore::Lookup(const std::string& tag, const std::string& group) const
{
    const XmlDocument document = LoadOrEmpty(file_);
    const std::optional<XmlElement> entry = FindEntry(document, tag, group);
    if (!entry) {
        return std::nullopt;
    }
    // An entry whose id does not parse counts as absent, so a bad id is not offered to a server.
    const std::optional<std::uint32_t> id = ParseId(entry->GetAttribute("id"));
    if (!id) {
        return std::nullopt;
    }
    return Entry{entry->GetAttribute("server"), *id};
}

void ToastIdStore::Save(const std::string& tag, const std::string& group, const Entry& entry)
{
    XmlDocument document = LoadOrEmpty(file_);
    std::optional<XmlElement> root = document.DocumentElement();
    // A root must exist before AppendChild can be used below; an empty document or one with a
    // foreign root gets a new one.
    if (!root || root->TagName() != RootName) {
        root = document.CreateDocumentElement(RootName);
    }
    std::optional<XmlElement> element = FindEntry(document, tag, group);
    // An existing entry is reused and only its server and id change, which keeps one entry per tag
    // and group.
    if (!element) {
        element = root->AppendChild(EntryName);
        element->SetAttribute("tag", tag);
        element->SetAttribute("group", group);
    }
    element->SetAttribute("server", entry.Server);
    element->SetAttribute("id", std::to_string(entry.Id));
    NotificationFiles::WriteAtomically(file_, document.GetXml());
}

} // namespace Platform::Notifications
