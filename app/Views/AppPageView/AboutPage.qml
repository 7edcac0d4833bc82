import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views

// What is installed: the package's logo, name, publisher and version, and its web link.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    objectName: "AboutPageRoot"
    color: page.theme.isDark ? "#000000" : "#f2f2f2"

    readonly property color textColor: page.theme.isDark ? "#ffffff" : "#1b1b1b"
    readonly property color subtleColor: page.theme.isDark ? "#a0a0a0" : "#5c5c5c"
    readonly property color panelColor: page.theme.isDark ? "#1c1c1c" : "#ffffff"
    readonly property var about: page.dataContext.AboutPartViewModel

    StateGroup {
        objectName: "AdaptiveVisualStateGroup"
        states: [
            State { objectName: "VisualStateNarrow"; when: page.width < 548 },
            State { objectName: "VisualStateNormal"; when: page.width >= 548 && page.width < 900 },
            State { objectName: "VisualStateNormalWide"; when: page.width >= 900 && page.width < 1200 },
            State { objectName: "VisualStateWide"; when: page.width >= 1200 }
        ]
    }

    ColumnLayout {
        anchors { top: parent.top; left: parent.left; margins: 24 }
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Label { text: "About"; color: page.textColor; font.pixelSize: 28 }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 32
            radius: 4
            color: page.panelColor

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
                        color: page.textColor
                        font.pixelSize: 22
                    }
                    Label {
                        objectName: "PublisherText"
                        text: page.about.Publisher
                        color: page.subtleColor
                        font.pixelSize: 14
                    }
                    Label {
                        objectName: "VersionText"
                        text: "Version " + page.about.Version
                        color: page.subtleColor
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
