import QtQuick

// An entry of a HamburgerMenu: a symbol (a glyph of an icon font, or any text), a label shown
// while the menu is open, and the page it opens, if any.
Item {
    id: button

    property string text
    property string symbol
    property string pageName
    // Bound by the menu that holds the button to its own.
    property real rowHeight: 48
    property color hoverColor: "transparent"
    property color foreground: "white"

    signal tapped()

    width: parent ? parent.width : 220
    height: button.rowHeight
    clip: true

    Rectangle {
        anchors.fill: parent
        color: area.containsMouse ? button.hoverColor : "transparent"
    }
    Text {
        id: symbolText
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: button.height
        horizontalAlignment: Text.AlignHCenter
        text: button.symbol
        font.pixelSize: 18
        color: button.foreground
    }
    Text {
        anchors { left: symbolText.right; verticalCenter: parent.verticalCenter }
        text: button.text
        color: symbolText.color
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.tapped()
    }
}
