import QtQuick
import QtQuick.Controls
import Framework.Qt

// The window's own layers: a bar with the back button, the content, the message dialogs and
// the splash, each over the one before.
Item {
    id: root
    required property QtTheme theme

    property bool backButtonVisible: false
    property bool backButtonEnabled: true
    signal backRequested()

    Rectangle {
        anchors.fill: parent
        color: root.theme.isDark ? "#000000" : "#ffffff"
    }

    Item {
        id: backBar
        objectName: "BackBar"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: root.backButtonVisible ? 40 : 0
        visible: root.backButtonVisible

        Button {
            id: backButton
            objectName: "BackButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
            text: "\u2190"
            flat: true
            enabled: root.backButtonEnabled
            onClicked: root.backRequested()
            // The style's text colour does not follow the theme; this one does, so the arrow
            // reads on either background.
            contentItem: Text {
                text: backButton.text
                font.pixelSize: 20
                color: root.theme.isDark ? "#ffffff" : "#000000"
                opacity: backButton.enabled ? 1 : 0.4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Item {
        objectName: "ContentLayer"
        anchors { top: backBar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    Item {
        objectName: "DialogLayer"
        anchors.fill: parent
    }

    Item {
        objectName: "SplashLayer"
        anchors.fill: parent
    }

    Shortcut {
        // The platform's Back keys on Linux.
        sequences: ["Alt+Left", "Back"]
        enabled: root.backButtonEnabled
        onActivated: root.backRequested()
    }
}
