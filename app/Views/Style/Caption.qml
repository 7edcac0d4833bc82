import QtQuick
import QtQuick.Controls
import Framework.Qt
import Zandrell.Style

// What a value below or beside it means.
Label {
    color: Style.of(QtTheme.isDark).subtle
    font.pixelSize: 13
}
