import QtQuick

// The shell's menu: a pane of HamburgerButtons, primaryButtons at the top and
// secondaryButtons at the bottom, beside the frame of the pages, which QtHamburgerMenu puts in
// "HamburgerContent". A button with a pageName opens that page; every button raises tapped.
// The brushes are set from accentColor by the style refresh, except those the markup sets.
Item {
    id: menu

    property bool isOpen: false
    property real closedPaneWidth: 48
    property real openPaneWidth: 220
    property color accentColor: "#0063b1"
    // The menu's own QtTheme, set by QtHamburgerMenu.
    property QtObject theme: null

    property color paneBackground
    property color paneForeground
    property color hoverBackground

    property alias primaryButtons: primaryColumn.children
    property alias secondaryButtons: secondaryColumn.children

    signal navigateRequested(string pageName)

    function brush(value, fallback) {
        return value.valid ? value : fallback
    }

    function adopt(buttons) {
        for (let i = 0; i < buttons.length; ++i) {
            const button = buttons[i]
            button.rowHeight = Qt.binding(() => menu.closedPaneWidth)
            button.hoverColor = Qt.binding(() => menu.brush(menu.hoverBackground, "transparent"))
            button.foreground = Qt.binding(() => menu.brush(menu.paneForeground, "white"))
            button.tapped.connect(function () {
                if (button.pageName !== "") {
                    menu.navigateRequested(button.pageName)
                }
            })
        }
    }

    Component.onCompleted: {
        adopt(primaryColumn.children)
        adopt(secondaryColumn.children)
    }

    Rectangle {
        id: pane
        objectName: "HamburgerPane"
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: menu.isOpen ? menu.openPaneWidth : menu.closedPaneWidth
        color: menu.brush(menu.paneBackground, menu.accentColor)
        clip: true
        z: 1

        Item {
            id: toggle
            objectName: "HamburgerToggle"
            anchors { top: parent.top; left: parent.left }
            width: menu.closedPaneWidth
            height: menu.closedPaneWidth

            Rectangle {
                anchors.fill: parent
                color: toggleArea.containsMouse ? menu.brush(menu.hoverBackground, "transparent") : "transparent"
            }
            Text {
                anchors.centerIn: parent
                text: "\u2630"
                font.pixelSize: 20
                color: menu.brush(menu.paneForeground, "white")
            }
            MouseArea {
                id: toggleArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: menu.isOpen = !menu.isOpen
            }
        }

        Column {
            id: primaryColumn
            anchors { top: toggle.bottom; left: parent.left }
            width: pane.width
        }

        Column {
            id: secondaryColumn
            anchors { bottom: parent.bottom; left: parent.left }
            width: pane.width
        }
    }

    Item {
        objectName: "HamburgerContent"
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; left: parent.left; leftMargin: menu.closedPaneWidth }
    }
}
