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

    // The categories, and below them what they do not hold: the shell's back button, and a
    // look at the busy overlay with a text of one's own.
    Flickable {
        id: list
        objectName: "SettingItemsList"
        anchors { top: title.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { topMargin: 16; leftMargin: 24; rightMargin: 24 }
        contentHeight: items.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        signal itemClicked(var item)

        readonly property int count: categories.count

        readonly property var part: page.dataContext.SettingsPartViewModel

        Column {
            id: items
            width: parent.width
            spacing: 8

            Repeater {
                id: categories
                model: page.dataContext.SettingsPartViewModel.SettingItems
                onItemAdded: (index, item) => item.clicked.connect(() => list.itemClicked(item.modelData))

                ItemDelegate {
                    id: card
                    required property var modelData
                    required property int index
                    // The category icons' symbol font is not on this platform: each category
                    // has a glyph of the common fonts instead, by its number.
                    readonly property var glyphs: ["\u25d1", "\u26a0", "\u25a6", "\u25a3"]
                    objectName: "SettingItem" + card.index
                    // The column that holds the cards.
                    width: Math.min(parent ? parent.width : 0, 720)
                    height: 72

                    background: Rectangle {
                        radius: 4
                        color: card.hovered || card.down ? Style.of(QtTheme.isDark).hover : Style.of(QtTheme.isDark).panel
                    }
                    contentItem: RowLayout {
                        spacing: 16
                        Label {
                            objectName: "SettingItemIcon"
                            Layout.preferredWidth: 40
                            horizontalAlignment: Text.AlignHCenter
                            text: card.glyphs[card.modelData.SettingsName] !== undefined ? card.glyphs[card.modelData.SettingsName]
                                                                                        : card.modelData.IconText
                            color: Resources.brush("Acent_Brush")
                            font.pixelSize: 26
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "SettingItemHeading"
                                Layout.fillWidth: true
                                text: card.modelData.HeadingName
                                color: Style.of(QtTheme.isDark).text
                                font.pixelSize: 17
                            }
                            Caption {
                                objectName: "SettingItemContent"
                                Layout.fillWidth: true
                                text: card.modelData.HeadingcContent
                            }
                        }
                        Caption {
                            text: "\u203a"
                            font.pixelSize: 24
                        }
                    }
                }
            }

            Panel {
                objectName: "GeneralSettings"
                width: Math.min(items.width, 720)
                height: general.implicitHeight + 32

                ColumnLayout {
                    id: general
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 12

                    Switch {
                        objectName: "UseShellBackButtonSwitch"
                        text: "Show a back button above the pages"
                        checked: list.part.UseShellBackButton
                        onToggled: list.part.UseShellBackButton = checked
                    }
                    RowLayout {
                        spacing: 12
                        TextField {
                            objectName: "BusyTextField"
                            Layout.fillWidth: true
                            text: list.part.BusyText
                            onTextEdited: list.part.BusyText = text
                        }
                        Button {
                            id: showBusy
                            objectName: "ShowBusyButton"
                            text: "Show busy overlay"
                            readonly property QtCommandAdapter command: list.part.ShowBusyCommand
                            enabled: showBusy.command.canExecute(null)
                            onClicked: showBusy.command.execute(null)
                            Connections {
                                target: showBusy.command
                                function onCanExecuteChanged() { showBusy.enabled = showBusy.command.canExecute(null) }
                            }
                        }
                    }
                }
            }
        }
    }
}
