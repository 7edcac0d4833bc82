#pragma once

#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/IHamburgerMenu.h"
#include "framework/navigation/INavigationService.h"
#include "framework/qt/QtTheme.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <set>
#include <string>

namespace Framework::Qt {

// The shell's hamburger menu over a HamburgerMenu item of the framework's markup. Given the
// navigation service of a QtFrame, it shows that frame beside its pane, and its page entries
// open their pages through it. Its own theme, set by the style refresh, is what the frame's
// pages inherit; before any refresh it follows the view that holds the menu. On the GUI thread.
class QtHamburgerMenu final : public QObject, public Controls::IHamburgerMenu {
    Q_OBJECT

public:
    // Throws std::invalid_argument for an item that is not a HamburgerMenu.
    explicit QtHamburgerMenu(QQuickItem& menu);
    ~QtHamburgerMenu() override;
    QtHamburgerMenu(const QtHamburgerMenu&) = delete;
    QtHamburgerMenu& operator=(const QtHamburgerMenu&) = delete;

    // While the item lives.
    QQuickItem& Item() const { return *menu_; }
    QtTheme& Theme() const { return *theme_; }

    Navigation::INavigationService* NavigationService() const override { return navigationService_; }
    // Another navigation service than a QtFrame's is kept, and nothing shown for it.
    void SetNavigationService(Navigation::INavigationService* navigationService) override;

    // Brushes that hold a colour are kept, whether the markup or an earlier refresh set them;
    // the others are set from the accent colour for the theme.
    void RefreshStyles(Controls::ApplicationTheme theme, bool clearExisting) override;

private slots:
    void OnNavigateRequested(const QString& pageName);

private:
    void ReleaseFrame();

    QPointer<QQuickItem> menu_;
    QPointer<QtTheme> theme_;
    Navigation::INavigationService* navigationService_ = nullptr;
    QPointer<QQuickItem> frameItem_;
    QPointer<QtTheme> frameTheme_;
    std::set<std::string> styled_;
};

} // namespace Framework::Qt
