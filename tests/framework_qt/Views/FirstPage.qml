import QtQuick

Rectangle {
    objectName: "FirstPageRoot"
    color: Theme.isDark ? "#101010" : "#fafafa"

    Text {
        objectName: "TitleText"
        text: DataContext ? DataContext.Title : ""
    }
    NumberAnimation {
        objectName: "SB_StartingAnime"
    }
}
