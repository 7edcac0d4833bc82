import QtQuick
import QtQuick.Controls
import Framework.Qt
import Zandrell.Style

// A radio button of a settings page; tag tells the page's code which choice it is.
RadioButton {
    property int tag: 0

    font.pixelSize: 15
    palette.windowText: Style.of(QtTheme.isDark).text
    palette.text: Style.of(QtTheme.isDark).text
    palette.base: Style.of(QtTheme.isDark).field
}
