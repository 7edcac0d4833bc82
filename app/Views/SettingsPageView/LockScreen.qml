import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Zandrell.Style

// The badge switch, and the way to the desktop's own lock-screen settings.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "LockScreenRoot"
    color: page.colors.background


    AdaptiveStates { pageWidth: page.width }

    ColumnLayout {
        anchors { top: parent.top; left: parent.left; margins: 24 }
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Label { text: "Lock Screen"; color: page.colors.text; font.pixelSize: 28 }
        Label { text: "Lock Screen Management"; color: page.colors.subtle; font.pixelSize: 14 }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 32
            radius: 4
            color: page.colors.panel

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
                        color: page.colors.text
                        font.pixelSize: 15
                        wrapMode: Text.WordWrap
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: "Which applications show their status on the lock screen is chosen in the desktop's settings."
                    color: page.colors.subtle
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
