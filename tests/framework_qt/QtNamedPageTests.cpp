/*
 * Checks how a page's fields are filled from the named elements of its markup through a static
 * name table. Each page class hands its own type to QtNamedPage, offers a static Names(), and
 * calls ConnectNames from its constructor. TablePage has fields that fit their elements and is
 * then queried in table order and by name; MistypedPage has one that does not fit, so its
 * construction must throw.
 */
#include "framework/qt/QtNamedPage.h"

#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QObject>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Framework::Qt::QtNameTable;
using QtTests::Markup;

// A page that lists its named elements once, as the application's pages do.
class TablePage final : public Framework::Qt::QtNamedPage<TablePage> {
public:
    // ConnectNames must run in this body, not in the base constructor: the nullptr initializers of
    // the fields run after the base is built and would wipe out pointers stored earlier.
    TablePage() : QtNamedPage(Markup("NamedElements.qml")) { ConnectNames(); }

    static const QtNameTable<TablePage>& Names()
    {
        // Built once, on the first call. The entries are pointers to members and refer to no
        // particular page, so one table serves every instance.
        static const QtNameTable<TablePage> names{{"Panel", &TablePage::Panel},
                                                  {"SB_StartingAnime", &TablePage::SB_StartingAnime},
                                                  {"Caption", &TablePage::Caption}};
        return names;
    }

    QQuickItem* Panel = nullptr;
    // Typed as QObject because this element is not a QQuickItem; MistypedPage relies on the same
    // fact to fail.
    QObject* SB_StartingAnime = nullptr;
    QQuickItem* Caption = nullptr;
};

// A table whose field's type the element does not have.
class MistypedPage final : public Framework::Qt::QtNamedPage<MistypedPage> {
public:
    MistypedPage() : QtNamedPage(Markup("NamedElements.qml")) { ConnectNames(); }

    static const QtNameTable<MistypedPage>& Names()
    {
        // The string is what gets looked up in the markup, so the field may have another name, as
        // Animation does. "Panel" fits its field, which leaves the second entry as the one to
        // fail.
        static const QtNameTable<MistypedPage> names{{"Panel", &MistypedPage::Panel},
                                                     {"SB_StartingAnime", &MistypedPage::Animation}};
        return names;
    }

    QQuickItem* Panel = nullptr;
    QQuickItem* Animation = nullptr;
};

using QtNamedPageTest = QtTests::WindowFixture;

TEST_F(QtNamedPageTest, ConnectsEachFieldListsThemInOrderAndFindsThemByName)
{
    TablePage page;
    ASSERT_NE(page.Panel, nullptr);
    ASSERT_NE(page.SB_StartingAnime, nullptr);
    ASSERT_NE(page.Caption, nullptr);
    EXPECT_EQ(page.Panel->objectName(), QStringLiteral("Panel"));
    EXPECT_EQ(page.Caption->objectName(), QStringLiteral("Caption"));
    // The expected order is that of the entries in Names().
    EXPECT_EQ(page.ConnectedElements(), (std::vector<QObject*>{page.Panel, page.SB_StartingAnime, page.Caption}));
    EXPECT_EQ(page.NamedElement("SB_StartingAnime"), page.SB_StartingAnime);
    EXPECT_EQ(page.NamedElement("Caption"), page.Caption);
    // The markup has it, the table does not.
    EXPECT_EQ(page.NamedElement("PanelTranslateY"), nullptr);
}

TEST_F(QtNamedPageTest, AnElementOfAnotherTypeThanItsFieldFailsTheConstruction)
{
    try {
        MistypedPage page;
        FAIL() << "connecting should have failed";
    } catch (const std::runtime_error& error) {
        // Checking the text ties the failure to this element and this reason; a runtime_error with
        // another message would not pass.
        EXPECT_NE(std::string(error.what()).find("\"SB_StartingAnime\" (of another type)"), std::string::npos)
            << error.what();
    }
}

} // namespace
