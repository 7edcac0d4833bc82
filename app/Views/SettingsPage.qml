import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views
import Zandrell.Style

// The settings categories, one card each; a click opens the category's page.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "SettingsPageRoot"
    color: page.colors.background


    // The category icons' symbol font is not on this platform: each category has a glyph of
    // the common fonts instead, by its number.
    readonly property var glyphs: ["\u25d1", "\u26a0", "\u25a6", "\u25a3"]

    StateGroup {
        objectName: "AdaptiveVisualStateGroup"
        states: [
            State { objectName: "VisualStateNarrow"; when: page.width < 548 },
            State { objectName: "VisualStateNormal"; when: page.width >= 548 && page.width < 1000 },
            State { objectName: "VisualStateWide"; when: page.width >= 1000 }
        ]
    }

    Label {
        id: title
        objectName: "SettingsTitle"
        anchors { top: parent.top; left: parent.left; margins: 24 }
        text: "Settings"
        color: page.colors.text
        font.pixelSize: 28
    }

    ListView {
        id: list
        objectName: "SettingItemsList"
        anchors { top: title.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { topMargin: 16; leftMargin: 24; rightMargin: 24 }
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        signal itemClicked(var item)

        model: page.dataContext.SettingsPartViewModel.SettingItems

        // What the categories do not hold: the shell's back button, and a look at the busy
        // overlay with a text of one's own.
        footer: Rectangle {
            objectName: "GeneralSettings"
            width: Math.min(list.width, 720)
            height: general.implicitHeight + 32
            radius: 4
            color: page.colors.panel
            y: 8

            readonly property QtObject part: page.dataContext.SettingsPartViewModel

            ColumnLayout {
                id: general
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                spacing: 12

                Switch {
                    objectName: "UseShellBackButtonSwitch"
                    text: "Show a back button above the pages"
                    checked: parent.parent.part.UseShellBackButton
                    onToggled: parent.parent.part.UseShellBackButton = checked
                }
                RowLayout {
                    spacing: 12
                    TextField {
                        objectName: "BusyTextField"
                        Layout.fillWidth: true
                        text: general.parent.part.BusyText
                        onTextEdited: general.parent.part.BusyText = text
                    }
                    Button {
                        id: showBusy
                        objectName: "ShowBusyButton"
                        text: "Show busy overlay"
                        readonly property QtObject command: general.parent.part.ShowBusyCommand
                        enabled: command.canExecute(null)
                        onClicked: command.execute(null)
                        Connections {
                            target: showBusy.command
                            function onCanExecuteChanged() { showBusy.enabled = showBusy.command.canExecute(null) }
                        }
                    }
                }
            }
        }

        delegate: ItemDelegate {
            id: card
            objectName: "SettingItem" + index
            width: Math.min(list.width, 720)
            height: 72
            onClicked: list.itemClicked(modelData)

            background: Rectangle {
                radius: 4
                color: card.hovered || card.down ? page.colors.hover : page.colors.panel
            }
            contentItem: RowLayout {
                spacing: 16
                Label {
                    objectName: "SettingItemIcon"
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: page.glyphs[modelData.SettingsName] !== undefined ? page.glyphs[modelData.SettingsName]
                                                                            : modelData.IconText
                    color: Resources.brush("Acent_Brush")
                    font.pixelSize: 26
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "SettingItemHeading"
                        Layout.fillWidth: true
                        text: modelData.HeadingName
                        color: page.colors.text
                        font.pixelSize: 17
                    }
                    Label {
                        objectName: "SettingItemContent"
                        Layout.fillWidth: true
                        text: modelData.HeadingcContent
                        color: page.colors.subtle
                        font.pixelSize: 13
                    }
                }
                Label {
                    text: "\u203a"
                    color: page.colors.subtle
                    font.pixelSize: 24
                }
            }
        }
    }
}
