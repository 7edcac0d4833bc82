import QtQuick
import QtQuick.Controls
import Framework.Qt
import Zandrell.Style

// The title of a card or of a group in it.
Label {
    color: Style.of(QtTheme.isDark).text
    font.pixelSize: 18
}
