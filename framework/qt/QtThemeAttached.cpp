/*
 * Looks up the attachee's theme once, at construction, and relays its changes; with no theme, or a
 * destroyed one, isDark is false.
 */
#include "framework/qt/QtThemeAttached.h"

#include "framework/qt/QtElement.h"
#include "framework/qt/QtTheme.h"

namespace Framework::Qt {

QtThemeAttached::QtThemeAttached(QObject* attachee) : QObject(attachee), theme_(QtElement::ThemeOf(*attachee))
{
    if (theme_) {
        connect(theme_, &QtTheme::changed, this, &QtThemeAttached::changed);
    }
}

bool QtThemeAttached::IsDark() const
{
    return theme_ && theme_->IsDark();
}

} // namespace Framework::Qt
