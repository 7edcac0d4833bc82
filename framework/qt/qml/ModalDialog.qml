import QtQuick

// The application's root: the content, and over it, while modal, the modal content. The
// content takes no input meanwhile.
Item {
    id: root

    property bool isModal: false

    Item {
        objectName: "ContentHost"
        anchors.fill: parent
        enabled: !root.isModal
    }

    Item {
        objectName: "ModalContentHost"
        anchors.fill: parent
        visible: root.isModal

        // Under the modal content: what it leaves uncovered still takes no input.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }
}
