/*
 * Joins a menu item of the markup to the frame of the navigation service it is given, and colours
 * the brushes the markup left open. SetNavigationService puts the frame's item into the menu and
 * links the frame's theme to the menu's. A tap comes back as a page name, which is looked up in
 * that frame's registry and navigated to. Items and themes are held by QPointer, so they may be
 * deleted before this object.
 */
#include "framework/qt/QtHamburgerMenu.h"

#include "framework/async/StartAndForget.h"
#include "framework/qt/QtElement.h"
#include "framework/qt/QtFrame.h"
#include "framework/qt/QtItemPlacement.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <exception>
#include <stdexcept>
#include <utility>

namespace Framework::Qt {

namespace {

struct Brush {
    const char* name;
    QColor (*make)(const QColor& accent, bool dark);
};

// The factors scale the HSV value of the accent. For an accent of value 200, dark gives a pane of
// 100 and a hover of about 142; otherwise the pane keeps 200 and the hover rises to 250.
const Brush Brushes[] = {
    {"paneBackground", [](const QColor& accent, bool dark) { return dark ? accent.darker(200) : accent; }},
    {"paneForeground",
     [](const QColor&, bool dark) { return dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(0xff, 0xff, 0xff); }},
    {"hoverBackground",
     [](const QColor& accent, bool dark) { return dark ? accent.darker(140) : accent.lighter(125); }},
};

} // namespace

QtHamburgerMenu::QtHamburgerMenu(QQuickItem& menu) : menu_(&menu), theme_(new QtTheme(&menu))
{
    if (!connect(&menu, SIGNAL(navigateRequested(QString)), this, SLOT(OnNavigateRequested(QString)))) {
        // The destructor does not run when the constructor throws, and the theme would stay a
        // child of the menu.
        delete theme_;
        throw std::invalid_argument("The item \"" + menu.objectName().toStdString() + "\" is not a HamburgerMenu");
    }
    theme_->InheritFrom(QtElement::ThemeOf(menu));
    menu.setProperty("theme", QVariant::fromValue(static_cast<QObject*>(theme_.data())));
}

QtHamburgerMenu::~QtHamburgerMenu()
{
    ReleaseFrame();
}

void QtHamburgerMenu::SetNavigationService(Navigation::INavigationService* navigationService)
{
    // The old frame comes out first, even if the new service turns out to have no frame.
    ReleaseFrame();
    navigationService_ = navigationService;
    QtFrame* frame = QtFrame::Find(navigationService);
    if (frame == nullptr || !menu_) {
        return;
    }
    QtItemPlacement::Fill(frame->Item(), QtItemPlacement::FindItem(*menu_, QStringLiteral("HamburgerContent")));
    frame->Theme().InheritFrom(theme_);
    frameItem_ = &frame->Item();
    frameTheme_ = &frame->Theme();
}

void QtHamburgerMenu::RefreshStyles(Controls::ApplicationTheme theme, bool clearExisting)
{
    // The theme is the item's child: both go together.
    if (!menu_) {
        return;
    }
    theme_->SetRequested(QtTheme::ToElementTheme(theme));
    if (clearExisting) {
        // styled_ holds only the brushes set below, so colours from the markup survive. An invalid
        // colour marks a brush as open, and the loop fills it again.
        for (const std::string& name : std::exchange(styled_, {})) {
            menu_->setProperty(name.c_str(), QColor());
        }
    }
    const QColor accent = menu_->property("accentColor").value<QColor>();
    // Every theme other than Dark gets the light colours.
    const bool dark = theme == Controls::ApplicationTheme::Dark;
    for (const Brush& brush : Brushes) {
        if (!menu_->property(brush.name).value<QColor>().isValid()) {
            menu_->setProperty(brush.name, brush.make(accent, dark));
            styled_.insert(brush.name);
        }
    }
}

void QtHamburgerMenu::OnNavigateRequested(const QString& pageName)
{
    // Looked up anew at each tap: a frame destroyed since is no longer found, and the stored
    // pointer is then not followed.
    const QtFrame* frame = QtFrame::Find(navigationService_);
    if (frame == nullptr) {
        qWarning("The menu has no frame to open the page \"%s\" in", qPrintable(pageName));
        return;
    }
    const auto page = frame->Pages().Find(pageName.toStdString());
    if (!page) {
        qWarning("No page is registered by the name \"%s\"", qPrintable(pageName));
        return;
    }
    try {
        // Nobody awaits a tap.
        StartAndForget(navigationService_->Navigate(*page));
    } catch (const std::exception& error) {
        qWarning("Opening the page \"%s\" failed: %s", qPrintable(pageName), error.what());
    }
}

// Undoes the placing and the theme link, skipping what is already deleted or was never set.
// navigationService_ is left as it is.
void QtHamburgerMenu::ReleaseFrame()
{
    if (frameItem_) {
        QtItemPlacement::Remove(*frameItem_);
    }
    if (frameTheme_) {
        frameTheme_->InheritFrom(nullptr);
    }
    frameItem_ = nullptr;
    frameTheme_ = nullptr;
}

} // namespace Framework::Qt
