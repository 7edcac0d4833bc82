import QtQuick
import Framework.Qt

Item {
    objectName: "ShellRoot"

    HamburgerMenu {
        objectName: "MyHamburgerMenu"
        anchors.fill: parent
        paneForeground: "#123456"

        primaryButtons: [
            HamburgerButton { objectName: "FirstButton"; text: "First"; symbol: "1"; pageName: "FirstPage" },
            HamburgerButton { objectName: "SecondButton"; text: "Second"; symbol: "2"; pageName: "SecondPage" }
        ]
        secondaryButtons: [
            HamburgerButton { objectName: "FeedbackButton"; text: "Feedback"; symbol: "F" }
        ]
    }
}
