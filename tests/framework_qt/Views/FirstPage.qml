import QtQuick
import Framework.Qt

Rectangle {
    id: root
    required property var dataContext
    required property QtTheme theme
    objectName: "FirstPageRoot"
    color: root.theme.isDark ? "#101010" : "#fafafa"

    Text {
        objectName: "TitleText"
        text: root.dataContext ? root.dataContext.Title : ""
    }
    NumberAnimation {
        objectName: "SB_StartingAnime"
    }
}
