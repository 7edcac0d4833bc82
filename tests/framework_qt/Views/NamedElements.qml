import QtQuick
import Framework.Qt

// Named elements of each kind a page keeps: items, a transform, an animation, a state.
Item {
    id: root
    required property QtTheme theme
    objectName: "Root"
    width: 200
    height: 100

    property int loads: 0
    Component.onCompleted: loads += 1

    states: [
        State { objectName: "VisualStateNarrow" }
    ]

    NumberAnimation {
        objectName: "SB_StartingAnime"
    }

    Rectangle {
        objectName: "Panel"
        width: 50
        height: 50
        color: root.theme.isDark ? "#000000" : "#ffffff"
        transform: Translate { objectName: "PanelTranslateY" }

        Text {
            objectName: "Caption"
            text: root.theme.actualTheme
        }
    }
}
