import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt

// The badge switch, and the way to the desktop's own lock-screen settings.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    objectName: "LockScreenRoot"
    color: page.theme.isDark ? "#000000" : "#f2f2f2"

    readonly property color textColor: page.theme.isDark ? "#ffffff" : "#1b1b1b"
    readonly property color subtleColor: page.theme.isDark ? "#a0a0a0" : "#5c5c5c"
    readonly property color panelColor: page.theme.isDark ? "#1c1c1c" : "#ffffff"

    StateGroup {
        objectName: "AdaptiveVisualStateGroup"
        states: [
            State { objectName: "VisualStateNarrow"; when: page.width < 548 },
            State { objectName: "VisualStateNormal"; when: page.width >= 548 && page.width < 900 },
            State { objectName: "VisualStateNormalWide"; when: page.width >= 900 && page.width < 1200 },
            State { objectName: "VisualStateWide"; when: page.width >= 1200 }
        ]
    }

    ColumnLayout {
        anchors { top: parent.top; left: parent.left; margins: 24 }
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Label { text: "Lock Screen"; color: page.textColor; font.pixelSize: 28 }
        Label { text: "Lock Screen Management"; color: page.subtleColor; font.pixelSize: 14 }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 32
            radius: 4
            color: page.panelColor

            ColumnLayout {
                id: content
                anchors { fill: parent; margins: 16 }
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Switch {
                        objectName: "IsBadgeNotificationOnSwitch"
                        checked: page.dataContext.LockScreenPartViewModel.IsBadgeNotificationOn
                        onToggled: page.dataContext.LockScreenPartViewModel.IsBadgeNotificationOn = checked
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        text: "Show the charge on the badge"
                        color: page.textColor
                        font.pixelSize: 15
                        wrapMode: Text.WordWrap
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: "Which applications show their status on the lock screen is chosen in the desktop's settings."
                    color: page.subtleColor
                    font.pixelSize: 13
                    wrapMode: Text.WordWrap
                }
                Button {
                    objectName: "OpenLockScreenSettingButton"
                    text: "Open lock-screen settings"
                    onClicked: page.dataContext.SettingsPartViewModel.OpenLockScreenSettingCommand.execute(null)
                }
            }
        }
    }
}
