import QtQuick

Rectangle {
    objectName: "SecondPageRoot"
    color: Theme.isDark ? "#101010" : "#fafafa"

    Text {
        objectName: "TitleText"
        text: DataContext ? DataContext.Title : ""
    }
}
