/*
 * Loads views from markup and checks how an element resolves its address, hands out named parts,
 * reports failures, enters a window, takes a theme and changes its data context. Most cases use
 * one view whose fields stay null until a test connects them by name. Connecting is all or
 * nothing: names are checked before a field is set. The fixture supplies the window through which
 * a view is loaded and inherits its theme.
 */
#include "framework/qt/QtElement.h"

#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/ElementTheme.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/TestViewModel.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QObject>
#include <QQuickItem>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Framework::Controls::ApplicationTheme;
using Framework::Controls::ElementTheme;
using Framework::Qt::QtElement;
using QtTests::Markup;
using QtTests::TestViewModel;

// A view that keeps named elements of each kind, as the application's views do.
class NamedView final : public QtElement {
public:
    // Does not connect its fields, so that each test can choose the names and see the state before
    // and after.
    NamedView() : QtElement(Markup("NamedElements.qml")) {}

    using QtElement::ConnectNamed;

    // The type of a field is part of the request: a QQuickItem field accepts visual items only, a
    // QObject field also animations and states.
    QQuickItem* Panel = nullptr;
    QObject* PanelTranslateY = nullptr;
    QObject* SB_StartingAnime = nullptr;
    QObject* VisualStateNarrow = nullptr;
    QQuickItem* Caption = nullptr;
};

class QtElementTest : public QtTests::WindowFixture {
protected:
    // Usable only after the Caption field has been connected, since it reads through that pointer.
    QString Caption(const NamedView& view) const { return view.Caption->property("text").toString(); }
};

TEST(QtElementMarkupTest, PackageAddressesAreResourcesAndUrlsStayAsTheyAre)
{
    struct Case {
        const char* markup;
        const char* url;
    };
    const Case cases[] = {
        {"ms-appx:///Views/MainPage.xaml", "qrc:/Views/MainPage.qml"},
        {"ms-appx:///Views/Busy.xaml", "qrc:/Views/Busy.qml"},
        {"qrc:/Framework/Qt/ModalDialog.qml", "qrc:/Framework/Qt/ModalDialog.qml"},
        {"file:///tmp/View.qml", "file:///tmp/View.qml"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtElement::MarkupUrl(c.markup).toString().toStdString(), c.url) << c.markup;
    }
}

TEST_F(QtElementTest, KeepsEachNamedElementInItsField)
{
    NamedView view;
    view.ConnectNamed({{"Panel", view.Panel},
                       {"PanelTranslateY", view.PanelTranslateY},
                       {"SB_StartingAnime", view.SB_StartingAnime},
                       {"VisualStateNarrow", view.VisualStateNarrow},
                       {"Caption", view.Caption}});

    // Items and plain objects are compared through their common base class. Matching the object
    // name as well as non-null catches two fields that were swapped.
    const std::pair<const QObject*, const char*> fields[] = {
        {view.Panel, "Panel"},
        {view.PanelTranslateY, "PanelTranslateY"},
        {view.SB_StartingAnime, "SB_StartingAnime"},
        {view.VisualStateNarrow, "VisualStateNarrow"},
        {view.Caption, "Caption"},
    };
    for (const auto& [field, name] : fields) {
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->objectName().toStdString(), name);
    }
}

TEST_F(QtElementTest, MissingOrMistypedNamesFailNamingEachAndSetNoField)
{
    NamedView view;
    // The name exists in the markup but belongs to an object that is not a visual item, which
    // gives the "of another type" failure.
    QQuickItem* animationAsItem = nullptr;
    QObject* missing = nullptr;
    try {
        // The valid name comes first on purpose: a version that set fields as it went along would
        // already have filled Panel before meeting the missing one.
        view.ConnectNamed({{"Panel", view.Panel}, {"NoSuchElement", missing}, {"SB_StartingAnime", animationAsItem}});
        FAIL() << "connecting should have failed";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("NamedElements.qml"), std::string::npos) << message;
        EXPECT_NE(message.find("\"NoSuchElement\" (missing)"), std::string::npos) << message;
        EXPECT_NE(message.find("\"SB_StartingAnime\" (of another type)"), std::string::npos) << message;
    }
    EXPECT_EQ(view.Panel, nullptr) << "no field is set when any is missing";
}

TEST_F(QtElementTest, MarkupThatDoesNotLoadFailsWithQmlsMessage)
{
    struct Case {
        std::string markup;
        const char* expected;
    };
    // One markup loads but uses an unknown type, the other does not exist. The message must name
    // the type in the first case and the file in the second.
    const Case cases[] = {
        {Markup("BrokenMarkup.qml"), "NoSuchType"},
        {Markup("Missing.qml"), "Missing.qml"},
    };
    for (const Case& c : cases) {
        try {
            QtElement view(c.markup);
            ADD_FAILURE() << c.markup << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(QtElementTest, LoadsItsMarkupOnceAndIsLoadedEachTimeItEntersTheWindow)
{
    // Shared with the window, so the same view survives being taken out and can be put back.
    auto view = std::make_shared<NamedView>();
    int loaded = 0;
    view->Loaded().Add([&] { ++loaded; });

    // In, out and in again gives two loaded events, while the markup's own counter stays at 1
    // because the item is kept and not built anew.
    window_->SetContent(view);
    window_->SetContent(nullptr);
    window_->SetContent(view);

    EXPECT_EQ(view->Item().property("loads"), QVariant(1));
    EXPECT_EQ(loaded, 2);
}

TEST_F(QtElementTest, ItsThemeIsWhatItAsksForOrElseThatOfWhatHoldsIt)
{
    auto view = std::make_shared<NamedView>();
    view->ConnectNamed({{"Caption", view->Caption}});
    EXPECT_EQ(Caption(*view), QStringLiteral("Light")) << "held by nothing";

    // Set before the view enters, so the view has to take the theme over on entry and not through
    // a later change.
    window_->SetApplicationTheme(ApplicationTheme::Dark);
    window_->SetContent(view);
    EXPECT_EQ(Caption(*view), QStringLiteral("Dark"));

    // The view's own request wins over the window's Dark.
    view->SetRequestedTheme(ElementTheme::Light);
    EXPECT_EQ(Caption(*view), QStringLiteral("Light"));
    EXPECT_EQ(view->RequestedTheme(), ElementTheme::Light);

    // Default gives up the request, so the view follows its window again. Switching to Light and
    // back to Dark shows that it also follows changes made while it is inside.
    view->SetRequestedTheme(ElementTheme::Default);
    window_->SetApplicationTheme(ApplicationTheme::Light);
    window_->SetApplicationTheme(ApplicationTheme::Dark);
    EXPECT_EQ(Caption(*view), QStringLiteral("Dark"));
}

TEST_F(QtElementTest, ItsDataContextCanBeReplaced)
{
    std::vector<std::string> log;
    TestViewModel first("First", log);
    TestViewModel second("Second", log);
    first.SetTitle("one");
    second.SetTitle("two");
    QtElement view(Markup("BindingProbe.qml"), &first);

    view.SetDataContext(&second);
    // Changes the replaced view model after the switch; if the view were still subscribed to it,
    // "one again" could appear in place of "two".
    first.SetTitle("one again");

    EXPECT_EQ(view.BoundViewModel(), &second);
    EXPECT_EQ(view.Item().property("title"), QVariant(QStringLiteral("two")));
}

} // namespace
