/*
 * Builds the window, its QML engine and a root element whose named layers hold the content and the
 * splash. Setting either one places the new element before taking out the old. The theme runs from
 * theme_ to the content and from there to root_, so the window's own layers look like what they
 * surround. The back button's state is computed from the content and pushed into the root's markup
 * whenever the content or its modal state changes.
 */
#include "framework/qt/QtWindow.h"

#include "framework/qt/QtDispatcher.h"
#include "framework/qt/QtElement.h"
#include "framework/qt/QtItemPlacement.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtQmlModule.h"
#include "platform/appmodel/Package.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace Framework::Qt {

QtWindow::QtWindow(QtDispatcher& dispatcher)
    : dispatcher_(dispatcher), engine_(std::make_unique<QQmlEngine>()), window_(std::make_unique<QQuickWindow>())
{
    window_->setTitle(QString::fromStdString(Platform::ApplicationModel::Package::Current().DisplayName));
    window_->resize(1024, 720);
    // The window sizes its content item on its first resize event; the views are laid out
    // before that comes.
    window_->contentItem()->setSize(window_->size());
    // Lets objects that QML creates asynchronously be built between this window's frames.
    engine_->setIncubationController(window_->incubationController());
    QtQmlModule::Use(*engine_);
    theme_ = new QtTheme(this);
    theme_->SetRequested(Controls::ElementTheme::Light);
    root_ = std::make_unique<QtElement>("qrc:/Framework/Qt/WindowRoot.qml", *engine_);
    root_->Theme().InheritFrom(theme_);
    QtItemPlacement::Fill(root_->Item(), *window_->contentItem());
    // The signal is declared in QML and has no C++ member to point to, hence the connection by
    // name.
    connect(&root_->Item(), SIGNAL(backRequested()), this, SLOT(OnBackRequested()));
    Register(*this);
}

QtWindow::~QtWindow()
{
    Unregister(*this);
    // Both calls still reach into root_, so they come before its reset.
    SetSplash(nullptr);
    SetContent(nullptr);
    root_.reset();
    // Elements free their items on the next turn of the loop, which may never come now; they
    // must go before the engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_.reset();
    engine_.reset();
}

QtWindow* QtWindow::Current()
{
    // Null also when the current window is of another class.
    return dynamic_cast<QtWindow*>(IWindowWrapper::Current());
}

void QtWindow::Raise()
{
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    window_->setWindowStates(window_->windowStates() & ~::Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void QtWindow::SetContent(std::shared_ptr<Controls::IFrameworkElement> content)
{
    if (content == content_) {
        return;
    }
    // Placing goes first because it rejects an element that is not a QtElement, while the old
    // content and its subscription are still untouched. The holder's theme is theme_ and not
    // root_'s: root_ inherits from the content, and the chain would close into a loop.
    Place(content, "ContentLayer", *theme_);
    // Ended before the old content is released, so its modal changes no longer reach this window.
    modalChanged_.End();
    Take(content_);
    content_ = std::move(content);
    root_->Theme().InheritFrom(content_ ? &QtElement::Require(*content_).Theme() : theme_);
    if (auto* dialog = dynamic_cast<QtModalDialog*>(content_.get())) {
        modalChanged_ = dialog->ModalChanged().Subscribe([this] { UpdateBackButton(); });
    }
    UpdateBackButton();
}

void QtWindow::SetSplash(std::shared_ptr<Controls::IFrameworkElement> splash)
{
    if (splash == splash_) {
        return;
    }
    // Under the shown theme, the splash follows the content's theme when that changes.
    Place(splash, "SplashLayer", ShownTheme());
    Take(splash_);
    splash_ = std::move(splash);
}

QQuickItem& QtWindow::DialogLayer() const
{
    return QtItemPlacement::FindItem(root_->Item(), QStringLiteral("DialogLayer"));
}

void QtWindow::SetApplicationTheme(Controls::ApplicationTheme theme)
{
    theme_->SetRequested(QtTheme::ToElementTheme(theme));
}

QtTheme& QtWindow::ShownTheme() const
{
    return root_->Theme();
}

bool QtWindow::IsBackButtonVisible() const
{
    return root_->Item().property("backButtonVisible").toBool();
}

void QtWindow::SetBackButtonVisible(bool visible)
{
    root_->Item().setProperty("backButtonVisible", visible);
}

bool QtWindow::IsBackButtonEnabled() const
{
    const auto* dialog = dynamic_cast<const QtModalDialog*>(content_.get());
    // Disabled only when both hold: a modal dialog that does not ask for it leaves the button
    // working, as does content that is no dialog.
    return dialog == nullptr || !(dialog->IsModal() && dialog->DisableBackButtonWhenModal());
}

void QtWindow::OnBackRequested()
{
    // Asked afresh, since the markup's backButtonEnabled is a copy from the last UpdateBackButton.
    if (IsBackButtonEnabled()) {
        backRequested_.Invoke();
    }
}

void QtWindow::Place(const std::shared_ptr<Controls::IFrameworkElement>& element, const char* layer,
                     QtTheme& holderTheme)
{
    if (element) {
        QtElement::Require(*element).PlaceIn(QtItemPlacement::FindItem(root_->Item(), QString::fromUtf8(layer)),
                                             holderTheme);
    }
}

void QtWindow::Take(const std::shared_ptr<Controls::IFrameworkElement>& element)
{
    if (element) {
        QtElement::Require(*element).TakeOut();
    }
}

void QtWindow::UpdateBackButton()
{
    root_->Item().setProperty("backButtonEnabled", IsBackButtonEnabled());
}

} // namespace Framework::Qt
