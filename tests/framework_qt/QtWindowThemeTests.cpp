/*
 * Checks which theme the window's own layers show and which theme an object inside a view's markup
 * reads. The first test sets the application theme and the root content's requested theme in turn,
 * and reads ShownTheme after each change. The second follows the attached theme of a named element
 * while its view changes. The steps build on one another, since each setting stays in force until
 * the next replaces it.
 */
#include "framework/qt/QtWindow.h"

#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/ElementTheme.h"
#include "framework/qt/QtElement.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtThemeAttached.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Framework::Controls::ApplicationTheme;
using Framework::Controls::ElementTheme;
using Framework::Qt::QtElement;
using Framework::Qt::QtModalDialog;
using QtTests::Markup;

using QtWindowThemeTest = QtTests::WindowFixture;

// The bar, the background and the dialogs show what the window's root content asks for, at
// start and whenever it changes; without content, the application's theme.
TEST_F(QtWindowThemeTest, TheWindowsOwnLayersShowTheThemeOfItsRootContent)
{
    window_->SetApplicationTheme(ApplicationTheme::Light);
    EXPECT_FALSE(window_->ShownTheme().IsDark()) << "no content: the application's theme";

    auto root = std::make_shared<QtModalDialog>();
    window_->SetContent(root);
    // A new root has made no request yet, so the light application theme still shows.
    EXPECT_FALSE(window_->ShownTheme().IsDark());

    struct Step {
        ElementTheme requested;
        bool dark;
    };
    // Default comes last for two reasons: it expects light because the application is light at
    // this point, and it leaves the root without a request for the check that follows.
    for (const Step step :
         {Step{ElementTheme::Dark, true}, Step{ElementTheme::Light, false}, Step{ElementTheme::Default, false}}) {
        root->SetRequestedTheme(step.requested);
        EXPECT_EQ(window_->ShownTheme().IsDark(), step.dark) << static_cast<int>(step.requested);
    }
    window_->SetApplicationTheme(ApplicationTheme::Dark);
    EXPECT_TRUE(window_->ShownTheme().IsDark()) << "a root that asks for none follows the application";

    // The root now asks for the opposite of the dark application, so the dark result after its
    // removal cannot come from the old root.
    root->SetRequestedTheme(ElementTheme::Light);
    window_->SetContent(nullptr);
    EXPECT_TRUE(window_->ShownTheme().IsDark()) << "back to the application's theme without content";
}

// Any object of a view's markup reads the theme of the element that made it.
TEST_F(QtWindowThemeTest, TheAttachedThemeOfAnObjectIsThatOfItsElement)
{
    QtElement view(Markup("NamedElements.qml"));
    QObject* caption = view.Item().findChild<QObject*>(QStringLiteral("Caption"));
    ASSERT_NE(caption, nullptr);
    // The lookup goes by QtTheme, but the object returned is a QtThemeAttached. The argument true
    // creates it if the caption has none yet.
    auto* attached = qobject_cast<Framework::Qt::QtThemeAttached*>(
        qmlAttachedPropertiesObject<Framework::Qt::QtTheme>(caption, true));
    ASSERT_NE(attached, nullptr);
    view.SetRequestedTheme(ElementTheme::Dark);
    // The same attached object is read after both changes, so it must follow the view rather than
    // keep the theme it was created with.
    EXPECT_TRUE(attached->IsDark());
    view.SetRequestedTheme(ElementTheme::Light);
    EXPECT_FALSE(attached->IsDark());

    // Constructed directly in C++, so it has no link to a QtElement, and the lookup gives null
    // instead of a fallback theme.
    QObject unmade;
    EXPECT_EQ(QtElement::ThemeOf(unmade), nullptr) << "an object no markup made has no element";
}

} // namespace
