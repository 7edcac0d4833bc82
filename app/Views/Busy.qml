import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views
import Zandrell.Style

// Over the pages while the window is modal: the busy text, or the update notes when there is
// no text.
Rectangle {
    id: root
    required property var dataContext
    required property QtTheme theme
    objectName: "BusyRoot"

    property string busyText: ""
    property bool isBusy: false
    readonly property bool showsNotes: busyText === ""

    color: root.theme.isDark ? "#cc000000" : "#ccffffff"

    // Takes the clicks meant for what lies beneath.
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    AdaptiveStates { pageWidth: root.width }

    ParallelAnimation {
        objectName: "SB_StartingAnime"
        NumberAnimation { target: content; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCubic }
        NumberAnimation { target: contentTranslate; property: "y"; to: 0; duration: 450; easing.type: Easing.OutCubic }
    }

    Item {
        id: content
        objectName: "MainContentGrid"
        anchors.centerIn: parent
        width: Math.min(root.width - 32, 560)
        height: root.showsNotes ? notes.implicitHeight + 48 : busyPanel.implicitHeight + 48
        transform: Translate { id: contentTranslate; objectName: "MainContentGridTranslateY" }

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: root.theme.isDark ? "#1f1f1f" : "#f4f4f4"
            border.color: Resources.brush("Acent_Brush")
        }

        ColumnLayout {
            id: busyPanel
            objectName: "BusyPanel"
            visible: !root.showsNotes
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
            spacing: 16
            BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: root.isBusy && !root.showsNotes }
            Label {
                objectName: "BusyTextBlock"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.busyText
                color: root.theme.isDark ? "white" : "black"
                font.pixelSize: 18
            }
        }

        ColumnLayout {
            id: notes
            objectName: "UpdateNotes"
            visible: root.showsNotes
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 10
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.dataContext.MainTitleStr
                font.pixelSize: 22
                font.bold: true
                color: Resources.brush("Acent_Brush")
            }
            Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: root.dataContext.GreetignStr; color: root.theme.isDark ? "white" : "black" }
            Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: root.dataContext.UpdateSubjectStr; color: root.theme.isDark ? "white" : "black" }
            Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: root.dataContext.Content1Str; color: root.theme.isDark ? "white" : "black" }
            Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: root.dataContext.EndCommentStr; color: root.theme.isDark ? "white" : "black" }
            Label { Layout.fillWidth: true; text: root.dataContext.MsgEndStr; color: root.theme.isDark ? "white" : "black" }
            Label { Layout.fillWidth: true; text: root.dataContext.MyName; font.italic: true; color: root.theme.isDark ? "white" : "black" }
            Button {
                objectName: "CloseNotesButton"
                Layout.alignment: Qt.AlignRight
                text: "Close"
                onClicked: root.dataContext.CloseBusyCommand.execute(null)
            }
        }
    }
}
