import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt

// A message with a title and a row of command buttons, over everything else, which takes no
// input meanwhile. chosen(index) tells the button clicked, or -1 when the dialog was dismissed
// (Escape, or its Close button when it has no commands); Enter clicks the default button.
FocusScope {
    id: dialog
    required property QtTheme theme
    objectName: "MessageDialog"

    property string title
    property string content
    property var commands: []
    property int defaultIndex: 0

    signal chosen(int index)

    function chooseDefault() {
        if (commands.length === 0) {
            chosen(-1)
        } else if (defaultIndex >= 0 && defaultIndex < commands.length) {
            chosen(defaultIndex)
        }
    }

    focus: true
    Keys.onEscapePressed: chosen(-1)
    Keys.onReturnPressed: chooseDefault()
    Keys.onEnterPressed: chooseDefault()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: "#99000000"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        height: body.implicitHeight + 48
        color: dialog.theme.isDark ? "#2b2b2b" : "#f2f2f2"

        ColumnLayout {
            id: body
            anchors { fill: parent; margins: 24 }
            spacing: 16

            Text {
                objectName: "MessageDialogTitle"
                Layout.fillWidth: true
                visible: text !== ""
                text: dialog.title
                font.pixelSize: 20
                wrapMode: Text.Wrap
                color: dialog.theme.isDark ? "#ffffff" : "#000000"
            }
            Text {
                objectName: "MessageDialogContent"
                Layout.fillWidth: true
                text: dialog.content
                wrapMode: Text.Wrap
                color: dialog.theme.isDark ? "#ffffff" : "#000000"
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8

                // Without commands, one Close button that chooses none (-1).
                Repeater {
                    id: choices
                    model: dialog.commands.length > 0
                           ? dialog.commands.map((label, i) => ({ label: label, highlighted: i === dialog.defaultIndex, choice: i }))
                           : [{ label: "Close", highlighted: true, choice: -1 }]
                    onItemAdded: (index, item) => item.clicked.connect(() => dialog.chosen(choices.model[index].choice))

                    Button {
                        id: choiceButton
                        required property int index
                        required property var modelData
                        objectName: "MessageDialogButton" + choiceButton.index
                        text: choiceButton.modelData.label
                        highlighted: choiceButton.modelData.highlighted
                    }
                }
            }
        }
    }
}
