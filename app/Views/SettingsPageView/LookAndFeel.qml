import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Zandrell.Style

// The application's theme. The page's code checks the stored theme's button on arrival and
// stores the theme whose button the user checks.
Rectangle {
    id: page
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "LookAndFeelRoot"
    color: page.colors.background


    StateGroup {
        objectName: "AdaptiveVisualStateGroup"
        states: [
            State { objectName: "VisualStateNarrow"; when: page.width < 548 },
            State { objectName: "VisualStateNormal"; when: page.width >= 548 && page.width < 1000 },
            State { objectName: "VisualStateWide"; when: page.width >= 1000 }
        ]
    }


    ColumnLayout {
        anchors { top: parent.top; left: parent.left; margins: 24 }
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        Label { text: "Look And Feel"; color: page.colors.text; font.pixelSize: 28 }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 32
            radius: 4
            color: page.colors.panel

            ColumnLayout {
                id: content
                anchors { fill: parent; margins: 16 }
                spacing: 8
                Label { text: "Theme"; color: page.colors.text; font.pixelSize: 18 }
                Label {
                    Layout.fillWidth: true
                    text: "Choose how the application looks."
                    color: page.colors.subtle
                    font.pixelSize: 13
                    wrapMode: Text.WordWrap
                }
                // The page's code reads the tags: 1 Dark, 2 Light.
                ChoiceRadio { objectName: "RadioDark"; tag: 1; text: "Dark" }
                ChoiceRadio { objectName: "RadioLight"; tag: 2; text: "Light" }
            }
        }
    }
}
