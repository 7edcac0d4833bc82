/*
 * Resolves a theme by following the source links upwards until one asks for Light or Dark, and
 * passes changes down the same links by signal. shown_ holds the last announced result, which
 * keeps Update silent when a change above makes no difference here.
 */
#include "framework/qt/QtTheme.h"

#include <stdexcept>

namespace Framework::Qt {

using Controls::ApplicationTheme;
using Controls::ElementTheme;

QtTheme::QtTheme(QObject* parent) : QObject(parent) {}

void QtTheme::SetRequested(ElementTheme theme)
{
    if (theme == requested_) {
        return;
    }
    requested_ = theme;
    // Going from Default, shown as Light, to Light still emits, because requestedTheme shares the
    // signal.
    shown_ = Actual();
    emit changed();
}

ApplicationTheme QtTheme::Actual() const
{
    switch (requested_) {
    case ElementTheme::Light:
        return ApplicationTheme::Light;
    case ElementTheme::Dark:
        return ApplicationTheme::Dark;
    case ElementTheme::Default:
        break;
    }
    return source_ ? source_->Actual() : ApplicationTheme::Light;
}

void QtTheme::InheritFrom(QtTheme* source)
{
    // A loop of sources would make Actual recurse without end. The check precedes every change, so
    // a throw leaves the old link intact.
    for (const QtTheme* ancestor = source; ancestor != nullptr; ancestor = ancestor->Source()) {
        if (ancestor == this) {
            throw std::logic_error("A theme cannot inherit from itself");
        }
    }
    // A connection left from the old source could clear the new source_ when the old one is
    // destroyed.
    disconnect(sourceChanged_);
    disconnect(sourceDestroyed_);
    source_ = source;
    if (source != nullptr) {
        sourceChanged_ = connect(source, &QtTheme::changed, this, &QtTheme::Update);
        // The source is only a QObject by then: forget it before asking anything.
        sourceDestroyed_ = connect(source, &QObject::destroyed, this, [this] {
            source_ = nullptr;
            Update();
        });
    }
    Update();
}

QString QtTheme::RequestedThemeName() const
{
    switch (requested_) {
    case ElementTheme::Light:
        return QStringLiteral("Light");
    case ElementTheme::Dark:
        return QStringLiteral("Dark");
    case ElementTheme::Default:
        break;
    }
    return QStringLiteral("Default");
}

QString QtTheme::ActualThemeName() const
{
    return IsDark() ? QStringLiteral("Dark") : QStringLiteral("Light");
}

ElementTheme QtTheme::ToElementTheme(ApplicationTheme theme)
{
    return theme == ApplicationTheme::Dark ? ElementTheme::Dark : ElementTheme::Light;
}

void QtTheme::Update()
{
    const ApplicationTheme actual = Actual();
    if (actual != shown_) {
        shown_ = actual;
        emit changed();
    }
}

} // namespace Framework::Qt
