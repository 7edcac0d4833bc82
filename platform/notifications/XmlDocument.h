#pragma once

#include "platform/notifications/XmlElement.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace Platform::Notifications {

// The XML payload of a tile, badge or toast notification. Copies are deep.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument& other);
    XmlDocument& operator=(const XmlDocument& other);
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;

    // Replaces the content. Throws std::invalid_argument, keeping the old content, when the
    // text is not well-formed XML with one root element.
    void LoadXml(std::string_view xml);
    // The document as one line of text, without an XML declaration; "" when it is empty.
    std::string GetXml() const;

    std::optional<XmlElement> DocumentElement() const;
    // Makes a new root element, dropping any earlier content.
    XmlElement CreateDocumentElement(std::string_view tagName);
    std::vector<XmlElement> GetElementsByTagName(std::string_view tagName) const;

    // Equivalent element trees (XmlElement::IsEquivalentTo); two empty documents are equal.
    bool operator==(const XmlDocument& other) const;

private:
    std::unique_ptr<pugi::xml_document> document_;
};

std::ostream& operator<<(std::ostream& stream, const XmlDocument& document);

} // namespace Platform::Notifications
