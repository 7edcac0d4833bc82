#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace Platform::Notifications {

// A handle to one element of an XmlDocument; valid while the document lives and the element
// stays in it. Copies refer to the same element.
class XmlElement {
public:
    std::string TagName() const;

    // "" when the attribute is absent.
    std::string GetAttribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string_view value);

    // The element's own text (its text children, not those of child elements).
    std::string InnerText() const;
    // Replaces the element's text children; child elements stay.
    void SetInnerText(std::string_view text);

    // A new last child element.
    XmlElement AppendChild(std::string_view tagName);
    std::vector<XmlElement> ChildElements() const;
    // Descendants with this tag, in document order.
    std::vector<XmlElement> GetElementsByTagName(std::string_view tagName) const;

    // Same name, the same attributes in any order, the same text, equivalent child elements
    // in the same order.
    bool IsEquivalentTo(const XmlElement& other) const;

    explicit XmlElement(pugi::xml_node_struct* node);

private:
    pugi::xml_node_struct* node_;
};

} // namespace Platform::Notifications
