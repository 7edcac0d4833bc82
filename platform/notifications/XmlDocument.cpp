/*
 * Keeps an XML tree in a heap-allocated pugixml document and hands out XmlElement handles that
 * point into it. LoadXml parses and checks a separate tree before putting it in place, and GetXml
 * writes the current one back as text. Copies duplicate the tree while moves exchange pointers, so
 * document_ is never null. Handles taken earlier become invalid when LoadXml,
 * CreateDocumentElement or a copy assignment replaces the content.
 */
#include "platform/notifications/XmlDocument.h"

#include <pugixml.hpp>

#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Notifications {

namespace {

// pugixml accepts an attribute twice on one element; XML does not.
bool HasRepeatedAttribute(const pugi::xml_node& node)
{
    // The views point at names owned by the tree, which outlives this set, so no name is copied.
    std::set<std::string_view> names;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (!names.insert(attribute.name()).second) {
            return true;
        }
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && HasRepeatedAttribute(child)) {
            return true;
        }
    }
    return false;
}

} // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

XmlDocument::XmlDocument(const XmlDocument& other) : XmlDocument()
{
    // The delegated constructor has already made an empty tree to copy into.
    document_->reset(*other.document_);
}

XmlDocument& XmlDocument::operator=(const XmlDocument& other)
{
    // reset() empties the target before it copies, so assigning a document to itself would lose
    // its content without this test.
    if (this != &other) {
        document_->reset(*other.document_);
    }
    return *this;
}

// A moved-from document is empty, not broken.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept : document_(std::make_unique<pugi::xml_document>())
{
    std::swap(document_, other.document_);
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept
{
    // The other document receives this one's old tree, so both stay usable and handles follow the
    // tree they point into.
    std::swap(document_, other.document_);
    return *this;
}

void XmlDocument::LoadXml(std::string_view xml)
{
    // Parsing goes into a separate document, so each throw below leaves document_ as it was.
    auto loaded = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        loaded->load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw std::invalid_argument(std::string("not well-formed XML: ") + result.description() + " at offset " +
                                    std::to_string(result.offset));
    }
    // pugixml parses "<a/><b/>" without an error, so top-level elements are counted here: that
    // text gives 2 and is refused. Comments beside the root do not count.
    int roots = 0;
    for (const pugi::xml_node& child : loaded->children()) {
        roots += child.type() == pugi::node_element ? 1 : 0;
    }
    if (roots != 1) {
        throw std::invalid_argument("XML with " + std::to_string(roots) + " root elements instead of one");
    }
    if (HasRepeatedAttribute(loaded->document_element())) {
        throw std::invalid_argument("XML with an attribute repeated on one element");
    }
    document_ = std::move(loaded);
}

std::string XmlDocument::GetXml() const
{
    std::ostringstream text;
    document_->save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

std::optional<XmlElement> XmlDocument::DocumentElement() const
{
    const pugi::xml_node root = document_->document_element();
    if (!root) {
        return std::nullopt;
    }
    return XmlElement(root.internal_object());
}

XmlElement XmlDocument::CreateDocumentElement(std::string_view tagName)
{
    // Clearing first keeps the rule of a single root element.
    document_->reset();
    return XmlElement(document_->append_child(std::string(tagName).c_str()).internal_object());
}

std::vector<XmlElement> XmlDocument::GetElementsByTagName(std::string_view tagName) const
{
    const std::optional<XmlElement> root = DocumentElement();
    if (!root) {
        return {};
    }
    std::vector<XmlElement> found;
    // The element's own search covers only its descendants, so the root is tested here, and first,
    // which keeps document order. Searching <a><a/></a> for "a" finds 2 elements.
    if (root->TagName() == tagName) {
        found.push_back(*root);
    }
    const std::vector<XmlElement> below = root->GetElementsByTagName(tagName);
    found.insert(found.end(), below.begin(), below.end());
    return found;
}

bool XmlDocument::operator==(const XmlDocument& other) const
{
    const std::optional<XmlElement> mine = DocumentElement();
    const std::optional<XmlElement> theirs = other.DocumentElement();
    // An empty document equals another empty one but never one that has a root.
    if (!mine || !theirs) {
        return !mine && !theirs;
    }
    return mine->IsEquivalentTo(*theirs);
}

std::ostream& operator<<(std::ostream& stream, const XmlDocument& document)
{
    return stream << document.GetXml();
}

} // namespace Platform::Notifications
