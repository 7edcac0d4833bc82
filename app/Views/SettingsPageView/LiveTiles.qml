import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views
import Zandrell.Style

// The live-tile style: the percentage alone or with a face, each plain or in the colour of the
// charge level. The page's code checks the stored style's button on arrival and stores the
// style whose button the user checks.
Rectangle {
    id: page
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "LiveTilesRoot"
    color: page.colors.background


    AdaptiveStates { pageWidth: page.width }

    // One choice among the four, across both groups; the page's code reads the tags: 1 basic,
    // 2 basic with colour, 3 smiley, 4 smiley with colour.
    ButtonGroup { id: styles }

    // How a tile of the style looks.
    component TilePreview: Rectangle {
        id: preview
        property bool coloured: false
        property string face: ""
        width: 96; height: 96
        color: preview.coloured ? Resources.brush("BrushBatteryLevel2") : Resources.brush("Acent_Brush")
        Column {
            anchors.centerIn: parent
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: preview.face
                color: "#ffffff"
                font.pixelSize: 30
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "75%"
                color: "#ffffff"
                font.pixelSize: 20
            }
        }
    }

    component StyleCard: Panel {
        id: card
        default property alias content: choices.data
        property string title
        property string face: ""
        Layout.fillWidth: true
        implicitHeight: 150

        RowLayout {
            anchors { fill: parent; margins: 16 }
            spacing: 16
            TilePreview { face: card.face; coloured: false }
            TilePreview { face: card.face; coloured: true }
            ColumnLayout {
                id: choices
                Layout.fillWidth: true
                Heading { text: card.title }
            }
        }
    }

    ColumnLayout {
        anchors { top: parent.top; left: parent.left; margins: 24 }
        width: Math.min(parent.width - 48, 640)
        spacing: 16

        Label { text: "Live Tiles"; color: page.colors.text; font.pixelSize: 28 }
        Label { text: "Live Tile Management"; color: page.colors.subtle; font.pixelSize: 14 }

        StyleCard {
            objectName: "basicGrid"
            title: "Percentage"
            ChoiceRadio { objectName: "RadioBasic"; tag: 1; ButtonGroup.group: styles; text: "Plain" }
            ChoiceRadio { objectName: "RadioBasicColor"; tag: 2; ButtonGroup.group: styles; text: "In the charge level's colour" }
        }
        StyleCard {
            objectName: "smilyGrid"
            title: "Percentage with a face"
            face: "\u263a"
            ChoiceRadio { objectName: "RadioSmily"; tag: 3; ButtonGroup.group: styles; text: "Plain" }
            ChoiceRadio { objectName: "RadioSmilyColor"; tag: 4; ButtonGroup.group: styles; text: "In the charge level's colour" }
        }
    }
}
