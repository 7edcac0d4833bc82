import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views
import Zandrell.Style

// What is installed: the package's logo, name, publisher and version, and its web link.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "AboutPageRoot"
    color: page.colors.background

    readonly property var about: page.dataContext.AboutPartViewModel

    AdaptiveStates { pageWidth: page.width }

    ColumnLayout {
        anchors { top: parent.top; left: parent.left; margins: 24 }
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Label { text: "About"; color: page.colors.text; font.pixelSize: 28 }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 32
            radius: 4
            color: page.colors.panel

            RowLayout {
                id: content
                anchors { fill: parent; margins: 16 }
                spacing: 20

                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 96; implicitHeight: 96
                    color: Resources.brush("Acent_Brush")
                    Image {
                        objectName: "LogoImage"
                        anchors { fill: parent; margins: 8 }
                        source: Resources.asset(page.about.Logo)
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Label {
                        objectName: "DisplayNameText"
                        text: page.about.DisplayName
                        color: page.colors.text
                        font.pixelSize: 22
                    }
                    Label {
                        objectName: "PublisherText"
                        text: page.about.Publisher
                        color: page.colors.subtle
                        font.pixelSize: 14
                    }
                    Label {
                        objectName: "VersionText"
                        text: "Version " + page.about.Version
                        color: page.colors.subtle
                        font.pixelSize: 14
                    }
                    Button {
                        objectName: "RateMeLink"
                        Layout.topMargin: 6
                        flat: true
                        leftPadding: 0
                        text: "Visit the web site"
                        font.pixelSize: 14
                        font.underline: true
                        palette.buttonText: Resources.brush("Acent_Brush")
                    }
                }
            }
        }
    }
}
