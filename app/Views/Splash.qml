import QtQuick
import QtQuick.Controls
import Views

Rectangle {
    id: root
    objectName: "SplashRoot"
    color: Resources.brush("Acent_Brush")

    ParallelAnimation {
        objectName: "SB_StartingAnime"
        NumberAnimation { target: top; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { target: topTranslate; property: "y"; to: 0; duration: 500; easing.type: Easing.OutCubic }
        SequentialAnimation {
            PauseAnimation { duration: 150 }
            ParallelAnimation {
                NumberAnimation { target: bottom; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: bottomTranslate; property: "y"; to: 0; duration: 500; easing.type: Easing.OutCubic }
            }
        }
    }

    Column {
        id: top
        objectName: "TopGrid"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 8 }
        spacing: 6
        transform: Translate { id: topTranslate; objectName: "TopGridTranslateY" }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Resources.asset("Assets/Square150x150Logo.png")
            width: 96; height: 96
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "txtAppName"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.pixelSize: 26
        }
    }

    Column {
        id: bottom
        objectName: "BottomGrid"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 8 }
        spacing: 12
        transform: Translate { id: bottomTranslate; objectName: "BottomGridTranslateY" }

        Label {
            objectName: "txtVer"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.pixelSize: 16
        }
        ProgressBar {
            objectName: "progressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            indeterminate: true
        }
    }
}
