import QtQuick
import Framework.Qt
import Zandrell.Style

// A card on a page, in the theme of the view that holds it.
Rectangle {
    radius: 4
    color: Style.of(QtTheme.isDark).panel
}
