#include "framework/qt/QtElement.h"

#include "framework/qt/QtBindingAdapter.h"
#include "framework/qt/QtItemPlacement.h"
#include "framework/qt/QtWindow.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>
#include <string>
#include <vector>

namespace Framework::Qt {

namespace {

QQmlEngine& CurrentEngine()
{
    QtWindow* window = QtWindow::Current();
    if (window == nullptr) {
        throw std::logic_error("A view is made on the GUI thread of a QtWindow");
    }
    return window->Engine();
}

constexpr const char* kDataContext = "dataContext";
constexpr const char* kTheme = "theme";
// Where the element's context keeps its theme for the C++ side; QML never sees it.
constexpr const char* kContextTheme = "_zandrellElementTheme";

std::string Describe(const QList<QQmlError>& errors)
{
    std::string text;
    for (const QQmlError& error : errors) {
        text += "\n" + error.toString().toStdString();
    }
    return text;
}

} // namespace

QtElement::QtElement(std::string_view markup, Mvvm::BindableViewModel* dataContext)
    : QtElement(markup, CurrentEngine(), dataContext)
{}

QtElement::QtElement(std::string_view markup, QQmlEngine& engine, Mvvm::BindableViewModel* dataContext)
    : url_(MarkupUrl(markup)), viewModel_(dataContext)
{
    Load(url_, engine);
}

QtElement::~QtElement()
{
    QObject::disconnect(windowChanged_);
    // The view model may go before the next turn, which frees the adapter.
    if (adapter_) {
        adapter_->Detach();
    }
    if (item_) {
        item_->setParentItem(nullptr);
        item_->deleteLater();
    }
    // Posted after the item, so freed after it: the item's bindings read the context.
    if (context_) {
        context_->deleteLater();
    }
}

Controls::ElementTheme QtElement::RequestedTheme() const
{
    return theme_->Requested();
}

void QtElement::SetRequestedTheme(Controls::ElementTheme theme)
{
    theme_->SetRequested(theme);
}

void QtElement::SetDataContext(Mvvm::BindableViewModel* viewModel)
{
    if (viewModel == viewModel_) {
        return;
    }
    QtBindingAdapter* previous = adapter_;
    viewModel_ = viewModel;
    adapter_ = viewModel != nullptr ? new QtBindingAdapter(*viewModel, context_) : nullptr;
    if (item_->metaObject()->indexOfProperty(kDataContext) >= 0) {
        item_->setProperty(kDataContext, QVariant::fromValue<QObject*>(adapter_.data()));
    }
    if (previous != nullptr) {
        previous->Detach();
        previous->deleteLater();
    }
}

void QtElement::PlaceIn(QQuickItem& host, QtTheme& holderTheme)
{
    QtItemPlacement::Fill(*item_, host);
    theme_->InheritFrom(&holderTheme);
}

void QtElement::TakeOut()
{
    QtItemPlacement::Remove(*item_);
    theme_->InheritFrom(nullptr);
}

QtElement& QtElement::Require(Controls::IFrameworkElement& element)
{
    auto* qtElement = dynamic_cast<QtElement*>(&element);
    if (qtElement == nullptr) {
        throw std::invalid_argument("Only views of the Qt framework (QtElement) can be shown here");
    }
    return *qtElement;
}

QtTheme* QtElement::ThemeOf(const QObject& object)
{
    for (const QQmlContext* context = qmlContext(&object); context != nullptr; context = context->parentContext()) {
        if (auto* theme = qobject_cast<QtTheme*>(context->property(kContextTheme).value<QObject*>())) {
            return theme;
        }
    }
    return nullptr;
}

QUrl QtElement::MarkupUrl(std::string_view markup)
{
    constexpr std::string_view packageScheme = "ms-appx:///";
    constexpr std::string_view markupSuffix = ".xaml";
    if (!markup.starts_with(packageScheme)) {
        return QUrl(QString::fromUtf8(markup.data(), static_cast<qsizetype>(markup.size())));
    }
    std::string path(markup.substr(packageScheme.size()));
    if (path.ends_with(markupSuffix)) {
        path.replace(path.size() - markupSuffix.size(), markupSuffix.size(), ".qml");
    }
    return QUrl(QString::fromStdString("qrc:/" + path));
}

void QtElement::ConnectNamed(std::initializer_list<Named> fields) const
{
    ConnectNamed(std::vector<Named>(fields));
}

void QtElement::ConnectNamed(const std::vector<Named>& fields) const
{
    std::vector<QObject*> found;
    std::string missing;
    for (const Named& field : fields) {
        const QString name = QString::fromUtf8(field.Name());
        QObject* element = item_->objectName() == name ? item_.data() : item_->findChild<QObject*>(name);
        if (element == nullptr) {
            missing += std::string(missing.empty() ? "" : ", ") + "\"" + field.Name() + "\" (missing)";
        } else if (!field.Fits(element)) {
            missing += std::string(missing.empty() ? "" : ", ") + "\"" + field.Name() + "\" (of another type)";
        }
        found.push_back(element);
    }
    if (!missing.empty()) {
        throw std::runtime_error(url_.toString().toStdString() + " lacks the named elements " + missing);
    }
    auto element = found.begin();
    for (const Named& field : fields) {
        field.Bind(*element++);
    }
}

void QtElement::Load(const QUrl& url, QQmlEngine& engine)
{
    QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
    if (component.status() != QQmlComponent::Ready) {
        throw std::runtime_error("The markup " + url.toString().toStdString() +
                                 " does not load:" + Describe(component.errors()));
    }
    context_ = new QQmlContext(engine.rootContext());
    theme_ = new QtTheme(context_);
    context_->setProperty(kContextTheme, QVariant::fromValue<QObject*>(theme_.data()));
    if (viewModel_ != nullptr) {
        adapter_ = new QtBindingAdapter(*viewModel_, context_);
    }
    QObject* created = component.beginCreate(context_);
    if (created != nullptr) {
        QVariantMap given;
        if (created->metaObject()->indexOfProperty(kDataContext) >= 0) {
            given.insert(QString::fromLatin1(kDataContext), QVariant::fromValue<QObject*>(adapter_.data()));
        }
        if (created->metaObject()->indexOfProperty(kTheme) >= 0) {
            given.insert(QString::fromLatin1(kTheme), QVariant::fromValue<QObject*>(theme_.data()));
        }
        component.setInitialProperties(created, given);
        component.completeCreate();
    }
    item_ = qobject_cast<QQuickItem*>(created);
    if (!item_) {
        delete created;
        delete context_;
        throw std::runtime_error("The markup " + url.toString().toStdString() +
                                 " makes no item:" + Describe(component.errors()));
    }
    QQmlEngine::setObjectOwnership(item_, QQmlEngine::CppOwnership);
    windowChanged_ = QObject::connect(item_, &QQuickItem::windowChanged, item_, [this](QQuickWindow* window) {
        if (window != nullptr) {
            loaded_.Invoke();
        }
    });
}

} // namespace Framework::Qt
