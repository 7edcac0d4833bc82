import QtQuick

Rectangle {
    objectName: "SplashRoot"
    color: "#0063b1"

    Text {
        objectName: "txtAppName"
        anchors.centerIn: parent
        text: "Starting"
        color: "white"
    }
}
