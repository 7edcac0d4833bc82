/*
 * Exercises the small XML document type that notifications are built from: parsing, building,
 * searching, comparing and copying. Elements are handles into their document, so a change made
 * through one shows in the document's text and comparisons. Most tests lean on the equality that
 * the first test pins down, comparing a result with a document parsed from plain text.
 */
#include "platform/notifications/XmlDocument.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using NotificationTestSupport::Xml;
using Platform::Notifications::XmlDocument;
using Platform::Notifications::XmlElement;

namespace {

TEST(NotificationXmlTest, EquivalenceComparesNamesAttributesAndTextOnly)
{
    struct Case {
        const char* left;
        const char* right;
        bool equivalent;
    };
    // Attribute order, comments, CDATA and blank space between elements make no difference. Space
    // beside real text does, so "t" and " t " differ, and so does the order of children. An empty
    // attribute is not the same as a missing one.
    const Case cases[] = {
        {"<a x='1' y='2'><b>t</b></a>", "<a y=\"2\" x=\"1\">\n  <b>t</b>\n</a>", true},
        {"<a>x&amp;y</a>", "<a><![CDATA[x&y]]></a>", true},
        {"<a><!-- note --><b/></a>", "<a><b/></a>", true},
        {"<a><b>t</b></a>", "<a><b>u</b></a>", false},
        {"<a><b>t</b></a>", "<a><b> t </b></a>", false},
        {"<a x='1'/>", "<a x='2'/>", false},
        {"<a x='1'/>", "<a x='1' y=''/>", false},
        {"<a><b/><c/></a>", "<a><c/><b/></a>", false},
        {"<a><b/></a>", "<a><b/><b/></a>", false},
        {"<a><b><c/></b></a>", "<a><b/></a>", false},
        {"<a/>", "<b/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(Xml(c.left) == Xml(c.right), c.equivalent);
        // Compared both ways round, so a comparison that ends with the left side's children or
        // attributes cannot pass: one <b/> against two would match from one side only.
        EXPECT_EQ(Xml(c.right) == Xml(c.left), c.equivalent);
    }
    EXPECT_EQ(XmlDocument(), XmlDocument());
    EXPECT_FALSE(XmlDocument() == Xml("<a/>"));
}

TEST(NotificationXmlTest, MalformedTextIsRejectedAndTheOldContentStays)
{
    const char* malformed[] = {"", "plain text", "<a>", "<a></b>", "<a/><b/>", "<a x='1' x='2'/>"};
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        // Starts from known content each time, since a failed load has to leave the document as it
        // was.
        XmlDocument document = Xml("<kept/>");
        EXPECT_THROW(document.LoadXml(text), std::invalid_argument);
        EXPECT_EQ(document, Xml("<kept/>"));
    }
}

TEST(NotificationXmlTest, OutsideTextCannotChangeTheStructure)
{
    // The "&amp;" is meant as five plain characters. Writing has to escape its ampersand again, or
    // it would come back as a single "&".
    const std::string hostile = "a\"b' <c x='1'>&amp; </toast>";
    XmlDocument document;
    XmlElement root = document.CreateDocumentElement("toast");
    root.SetAttribute("launch", hostile);
    root.AppendChild("text").SetInnerText(hostile);

    const XmlDocument reloaded = Xml(document.GetXml());
    ASSERT_EQ(reloaded.DocumentElement()->ChildElements().size(), 1u);
    EXPECT_EQ(reloaded.DocumentElement()->GetAttribute("launch"), hostile);
    EXPECT_EQ(reloaded.GetElementsByTagName("text").at(0).InnerText(), hostile);
    // Had the "<c" in the text been written raw, it would be found here as an element.
    EXPECT_TRUE(reloaded.GetElementsByTagName("c").empty());
}

TEST(NotificationXmlTest, BuildsTheDocumentItDescribes)
{
    XmlDocument document;
    // AppendChild returns the new child, so the chain ends at the innermost element and binding
    // refers to that one.
    XmlElement binding = document.CreateDocumentElement("tile").AppendChild("visual").AppendChild("binding");
    binding.SetAttribute("template", "TileWide");
    // Setting the same name again replaces the value and adds no second attribute.
    binding.SetAttribute("template", "TileMedium");
    binding.AppendChild("text").SetInnerText("first");
    binding.AppendChild("text").SetInnerText("second");

    EXPECT_EQ(document, Xml("<tile><visual><binding template='TileMedium'><text>first</text><text>second</text>"
                            "</binding></visual></tile>"));
    EXPECT_EQ(document.GetXml().find('\n'), std::string::npos);
    EXPECT_EQ(document.GetXml().find("<?xml"), std::string::npos);
}

TEST(NotificationXmlTest, ElementsAreFoundInDocumentOrderFromTheRootDown)
{
    const XmlDocument document = Xml("<text id='0'><a><text id='1'><text id='2'/></text></a><text id='3'/></text>");
    std::string ids;
    for (const XmlElement& element : document.GetElementsByTagName("text")) {
        ids += element.GetAttribute("id");
    }
    EXPECT_EQ(ids, "0123");
    // A search from an element leaves out the element itself: three here, against four from the
    // document, which counts the root.
    EXPECT_EQ(document.DocumentElement()->GetElementsByTagName("text").size(), 3u);
    // A missing attribute reads as empty text, so GetAttribute cannot tell it from an empty one.
    EXPECT_EQ(document.DocumentElement()->GetAttribute("missing"), "");
}

TEST(NotificationXmlTest, SetInnerTextReplacesTheTextAndKeepsTheChildren)
{
    XmlDocument document = Xml("<a>old<b/>more</a>");
    XmlElement root = *document.DocumentElement();
    root.SetInnerText("new");
    // Both pieces, "old" and "more", are gone, though a child stood between them.
    EXPECT_EQ(root.InnerText(), "new");
    EXPECT_EQ(root.ChildElements().size(), 1u);
    root.SetInnerText("");
    EXPECT_EQ(document, Xml("<a><b/></a>"));
}

TEST(NotificationXmlTest, CopiesAreIndependent)
{
    const XmlDocument original = Xml("<badge value='1'/>");
    XmlDocument copy = original;
    // Writes through a handle into the copy; the original must keep its 1.
    copy.DocumentElement()->SetAttribute("value", "2");
    EXPECT_EQ(original, Xml("<badge value='1'/>"));
    EXPECT_EQ(copy, Xml("<badge value='2'/>"));

    XmlDocument moved = std::move(copy);
    EXPECT_EQ(moved, Xml("<badge value='2'/>"));
}

} // namespace
