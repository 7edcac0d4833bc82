pragma Singleton
import QtQuick
import Zandrell.Style

// The pages' palette per theme: `Style.of(QtTheme.isDark)` anywhere in a view's markup.
QtObject {
    readonly property ThemeColors light: ThemeColors { dark: false }
    readonly property ThemeColors dark: ThemeColors { dark: true }

    function of(isDark: bool): ThemeColors {
        return isDark ? dark : light
    }
}
