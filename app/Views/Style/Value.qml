import QtQuick
import QtQuick.Controls
import Framework.Qt
import Zandrell.Style

// A value shown on a page.
Label {
    color: Style.of(QtTheme.isDark).text
    font.pixelSize: 18
}
