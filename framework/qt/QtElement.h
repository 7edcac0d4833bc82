#pragma once

#include "framework/controls/ElementTheme.h"
#include "framework/controls/IFrameworkElement.h"
#include "framework/mvvm/BindableViewModel.h"
#include "framework/qt/QtTheme.h"
#include "platform/foundation/Event.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QQmlContext;
class QQmlEngine;

namespace Framework::Qt {

class QtBindingAdapter;

// A view made of markup: its item, loaded once by the constructor from a QML file. The root
// of the markup takes what it declares of two properties, set before its first bindings run:
// `required property var dataContext`, the adapter of the view model it binds to (null for
// none; its names are known only at run time), and `required property QtTheme theme`, its
// theme. Derived classes keep the markup's named elements (objectName) in their fields with
// ConnectNamed. The bound view model outlives the element. On the GUI thread.
//
// Destroying the element takes its item out of the window at once and frees it on the next
// turn of the event loop, since QML may be running one of its handlers right now. Elements go
// before the engine that made them.
class QtElement : public virtual Controls::IFrameworkElement {
public:
    // Binds one field to the element with that objectName; the field's type is checked.
    class Named {
    public:
        template <class T>
        Named(const char* name, T*& field)
            : name_(name), bind_([&field](QObject* found, bool store) {
                  T* typed = qobject_cast<T*>(found);
                  if (store) {
                      field = typed;
                  }
                  return typed != nullptr;
              })
        {}

        const char* Name() const { return name_; }
        bool Fits(QObject* found) const { return bind_(found, false); }
        void Bind(QObject* found) const { bind_(found, true); }

    private:
        const char* name_;
        std::function<bool(QObject*, bool)> bind_;
    };

    // The engine of the current window. Throws std::runtime_error with QML's messages when the
    // markup does not load or its root is not an item.
    explicit QtElement(std::string_view markup, Mvvm::BindableViewModel* dataContext = nullptr);
    QtElement(std::string_view markup, QQmlEngine& engine, Mvvm::BindableViewModel* dataContext = nullptr);
    ~QtElement() override;
    QtElement(const QtElement&) = delete;
    QtElement& operator=(const QtElement&) = delete;

    QQuickItem& Item() const { return *item_; }
    QtTheme& Theme() const { return *theme_; }

    Controls::ElementTheme RequestedTheme() const override;
    void SetRequestedTheme(Controls::ElementTheme theme) override;

    // Null for none.
    Mvvm::BindableViewModel* BoundViewModel() const { return viewModel_; }
    void SetDataContext(Mvvm::BindableViewModel* viewModel);

    // Raised each time the item enters a window.
    Platform::Event<>& Loaded() { return loaded_; }

    // Shows the item filling the host, with the theme of what holds it to inherit from.
    void PlaceIn(QQuickItem& host, QtTheme& holderTheme);
    // Takes the item out of its host, and so out of its window.
    void TakeOut();

    // The element as one of this framework; throws std::invalid_argument for another.
    static QtElement& Require(Controls::IFrameworkElement& element);

    // The theme of the element whose markup made the object; null for an object of no element.
    static QtTheme* ThemeOf(const QObject& object);

    // "ms-appx:///Views/MainPage.xaml" is qrc:/Views/MainPage.qml; a URL is taken as it is.
    static QUrl MarkupUrl(std::string_view markup);

protected:
    // In the order given; throws std::runtime_error naming every element that is missing or
    // of another type, before any field is set.
    void ConnectNamed(std::initializer_list<Named> fields) const;
    void ConnectNamed(const std::vector<Named>& fields) const;

private:
    void Load(const QUrl& url, QQmlEngine& engine);

    QUrl url_;
    QPointer<QQmlContext> context_;
    QPointer<QQuickItem> item_;
    QPointer<QtTheme> theme_;
    Mvvm::BindableViewModel* viewModel_ = nullptr;
    QPointer<QtBindingAdapter> adapter_;
    QMetaObject::Connection windowChanged_;
    Platform::Event<> loaded_;
};

} // namespace Framework::Qt
