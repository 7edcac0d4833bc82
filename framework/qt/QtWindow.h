#pragma once

#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/IFrameworkElement.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/qt/QtTheme.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/Event.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Framework::Qt {

class QtDispatcher;
class QtElement;
class QtModalDialog;

// The application's window: a Qt Quick window with the QML engine that makes every view in
// it. Over its content (a QtElement, normally the modal dialog that is the application's root)
// lie the message dialogs and the splash; above the content, a bar with the back button. The
// back button (and Alt+Left) works unless the content is a modal dialog that disables it while
// modal. Made on the GUI thread and used there; registered as a window for its lifetime.
class QtWindow final : public QObject, public Controls::IWindowWrapper {
    Q_OBJECT

public:
    explicit QtWindow(QtDispatcher& dispatcher);
    // Lets go of the content and the splash and frees what they leave behind before the engine.
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    // The window of the calling thread's dispatcher; null elsewhere.
    static QtWindow* Current();

    const DispatcherWrapper& Dispatcher() const override { return dispatcher_; }
    std::shared_ptr<Controls::IFrameworkElement> Content() const override { return content_; }
    // A QtElement or null; throws std::invalid_argument for another element.
    void SetContent(std::shared_ptr<Controls::IFrameworkElement> content) override;

    // Null removes it.
    std::shared_ptr<Controls::IFrameworkElement> Splash() const { return splash_; }
    void SetSplash(std::shared_ptr<Controls::IFrameworkElement> splash);

    // Brings the window to the front, out of the minimised state, and asks for the focus.
    void Raise();

    QQmlEngine& Engine() const { return *engine_; }
    QQuickWindow& Window() const { return *window_; }
    // Where message dialogs go.
    QQuickItem& DialogLayer() const;
    // The root of the theme inheritance: the application's theme, which the content inherits.
    QtTheme& Theme() const { return *theme_; }
    void SetApplicationTheme(Controls::ApplicationTheme theme);
    // What the window's own layers show (the bar with the back button, the background, the
    // message dialogs and the splash): the theme of its content, which a theme set on the
    // window's root content reaches; the application's while there is no content.
    QtTheme& ShownTheme() const;

    bool IsBackButtonVisible() const;
    void SetBackButtonVisible(bool visible);
    bool IsBackButtonEnabled() const;
    // Raised when the user asks to go back while the back button works.
    Platform::Event<>& BackRequested() { return backRequested_; }

private slots:
    void OnBackRequested();

private:
    void Place(const std::shared_ptr<Controls::IFrameworkElement>& element, const char* layer, QtTheme& holderTheme);
    void Take(const std::shared_ptr<Controls::IFrameworkElement>& element);
    void UpdateBackButton();

    DispatcherWrapper dispatcher_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QtElement> root_;
    QtTheme* theme_ = nullptr;
    std::shared_ptr<Controls::IFrameworkElement> content_;
    std::shared_ptr<Controls::IFrameworkElement> splash_;
    Platform::EventSubscription modalChanged_;
    Platform::Event<> backRequested_;
};

} // namespace Framework::Qt
