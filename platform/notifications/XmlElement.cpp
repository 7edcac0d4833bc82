/*
 * Reads and edits one element of a pugixml tree through a bare node pointer, which Node() wraps
 * again for each operation. Nothing here owns the node, so a change made through one handle shows
 * in all handles to the same element. Searching and comparing recurse through child elements; text
 * and CDATA children are handled apart, and comments are ignored.
 */
#include "platform/notifications/XmlElement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace Platform::Notifications {

namespace {

pugi::xml_node Node(pugi::xml_node_struct* node)
{
    return pugi::xml_node(node);
}

// CDATA counts as text, so <a>x<![CDATA[y]]></a> has the inner text "xy".
bool IsText(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Sorting by name and then value makes two lists comparable whatever their order: b="2" a="1" and
// a="1" b="2" both become (a,1), (b,2).
std::vector<std::pair<std::string, std::string>> SortedAttributes(const pugi::xml_node& node)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        attributes.emplace_back(attribute.name(), attribute.value());
    }
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}

// Records a match before going down into it, which gives document order. The parent itself is not
// tested.
void CollectByTagName(const pugi::xml_node& parent, std::string_view tagName, std::vector<XmlElement>& found)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (tagName == child.name()) {
            found.emplace_back(child.internal_object());
        }
        // The descent also enters elements that matched, so nested elements with the same tag are
        // found too.
        CollectByTagName(child, tagName, found);
    }
}

} // namespace

XmlElement::XmlElement(pugi::xml_node_struct* node) : node_(node) {}

std::string XmlElement::TagName() const
{
    return Node(node_).name();
}

std::string XmlElement::GetAttribute(std::string_view name) const
{
    // pugixml answers a missing attribute with an empty handle whose value is "", so absent and
    // empty attributes look alike here.
    return Node(node_).attribute(std::string(name).c_str()).value();
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value)
{
    pugi::xml_node node = Node(node_);
    const std::string key(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    // An existing attribute keeps its place and only its value changes; a new one goes last.
    if (!attribute) {
        attribute = node.append_attribute(key.c_str());
    }
    attribute.set_value(std::string(value).c_str());
}

std::string XmlElement::InnerText() const
{
    std::string text;
    for (const pugi::xml_node& child : Node(node_).children()) {
        if (IsText(child)) {
            text += child.value();
        }
    }
    return text;
}

void XmlElement::SetInnerText(std::string_view text)
{
    pugi::xml_node node = Node(node_);
    for (pugi::xml_node child = node.first_child(); child;) {
        // The next sibling is taken before the removal, because remove_child destroys the node it
        // is given.
        const pugi::xml_node next = child.next_sibling();
        if (IsText(child)) {
            node.remove_child(child);
        }
        child = next;
    }
    if (!text.empty()) {
        // The new text goes ahead of the child elements: setting "z" on <a>x<b/>y</a> gives
        // <a>z<b/></a>. Empty text leaves no text node at all.
        node.prepend_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    }
}

XmlElement XmlElement::AppendChild(std::string_view tagName)
{
    return XmlElement(Node(node_).append_child(std::string(tagName).c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::ChildElements() const
{
    std::vector<XmlElement> children;
    for (const pugi::xml_node& child : Node(node_).children()) {
        if (child.type() == pugi::node_element) {
            children.emplace_back(child.internal_object());
        }
    }
    return children;
}

std::vector<XmlElement> XmlElement::GetElementsByTagName(std::string_view tagName) const
{
    std::vector<XmlElement> found;
    CollectByTagName(Node(node_), tagName, found);
    return found;
}

// Text is compared as one joined string, so its position among the children does not matter:
// <a>x<b/></a> is equivalent to <a><b/>x</a>.
bool XmlElement::IsEquivalentTo(const XmlElement& other) const
{
    const pugi::xml_node mine = Node(node_);
    const pugi::xml_node theirs = Node(other.node_);
    if (std::string_view(mine.name()) != theirs.name() || SortedAttributes(mine) != SortedAttributes(theirs) ||
        InnerText() != other.InnerText()) {
        return false;
    }
    const std::vector<XmlElement> myChildren = ChildElements();
    const std::vector<XmlElement> theirChildren = other.ChildElements();
    // Giving both end iterators makes lists of different lengths unequal instead of reading past
    // the shorter one.
    return std::equal(myChildren.begin(), myChildren.end(), theirChildren.begin(), theirChildren.end(),
                      [](const XmlElement& a, const XmlElement& b) { return a.IsEquivalentTo(b); });
}

} // namespace Platform::Notifications
