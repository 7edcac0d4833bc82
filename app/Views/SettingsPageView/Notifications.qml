import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Zandrell.Style

// The alerts that the background runs raise: each rule's switch, and its value where it has
// one. Every change is stored at once, for the next run to read.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "NotificationsRoot"
    color: page.colors.background

    readonly property var alerts: page.dataContext.NotificationsPartViewModel

    AdaptiveStates { pageWidth: page.width }

    // One rule: its switch, what it means, and its value when it has one.
    component Rule: Rectangle {
        id: rule
        property string key
        property string valueKey: ""
        property string title
        property string unit: ""
        property int from: 1
        property int to: 100
        Layout.fillWidth: true
        implicitHeight: 64
        radius: 4
        color: page.colors.panel

        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            spacing: 12
            Switch {
                objectName: rule.key + "Switch"
                checked: page.alerts[rule.key]
                onToggled: page.alerts[rule.key] = checked
            }
            Label {
                Layout.fillWidth: true
                text: rule.title
                color: page.colors.text
                font.pixelSize: 15
                elide: Text.ElideRight
            }
            SpinBox {
                objectName: rule.valueKey + "Value"
                visible: rule.valueKey !== ""
                enabled: page.alerts[rule.key] === true
                from: rule.from
                to: rule.to
                editable: true
                value: rule.valueKey === "" ? 0 : page.alerts[rule.valueKey]
                onValueModified: page.alerts[rule.valueKey] = value
            }
            Label {
                Layout.preferredWidth: 64
                visible: rule.valueKey !== ""
                text: rule.unit
                color: page.colors.subtle
                font.pixelSize: 13
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 24; y: 24
            width: Math.min(page.width - 48, 720)
            spacing: 8

            Label { text: "Alerts / Notifications"; color: page.colors.text; font.pixelSize: 28 }
            Item { implicitHeight: 8 }

            Rule { key: "IsBattFullSet"; title: "Fully charged" }
            Rule { key: "IsBattLowSet"; title: "Battery low" }
            Rule { key: "IsBattGrtPerSet"; valueKey: "BattGrtPercent"; title: "Charged to"; unit: "%" }
            Rule { key: "IsBattLessPerSet"; valueKey: "BattLessPercent"; title: "Discharged to"; unit: "%" }
            Rule {
                key: "IsBattGrtDisRateSet"; valueKey: "BattGrtDisRate"
                title: "Discharging faster than"; unit: "% per hour"
            }
            Rule {
                key: "IsBattRemDisTimeSet"; valueKey: "BattRemDisTimeValue"
                title: "Discharge time left down to"; unit: "minutes"; to: 1440
            }
            Rule {
                key: "IsBattRemCharTimeSet"; valueKey: "BattRemCharTimeValue"
                title: "Charge time left down to"; unit: "minutes"; to: 1440
            }
        }
    }
}
