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
    component Rule: Panel {
        id: rule
        // The view model whose properties key and valueKey name.
        required property var alerts
        property string key
        property string valueKey: ""
        property string title
        property string unit: ""
        property int from: 1
        property int to: 100
        Layout.fillWidth: true
        implicitHeight: 64

        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            spacing: 12
            Switch {
                objectName: rule.key + "Switch"
                checked: rule.alerts[rule.key]
                onToggled: rule.alerts[rule.key] = checked
            }
            Label {
                Layout.fillWidth: true
                text: rule.title
                color: Style.of(QtTheme.isDark).text
                font.pixelSize: 15
                elide: Text.ElideRight
            }
            SpinBox {
                objectName: rule.valueKey + "Value"
                visible: rule.valueKey !== ""
                enabled: rule.alerts[rule.key] === true
                from: rule.from
                to: rule.to
                editable: true
                value: rule.valueKey === "" ? 0 : rule.alerts[rule.valueKey]
                onValueModified: rule.alerts[rule.valueKey] = value
            }
            Caption {
                Layout.preferredWidth: 64
                visible: rule.valueKey !== ""
                text: rule.unit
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

            Rule { alerts: page.alerts; key: "IsBattFullSet"; title: "Fully charged" }
            Rule { alerts: page.alerts; key: "IsBattLowSet"; title: "Battery low" }
            Rule { alerts: page.alerts; key: "IsBattGrtPerSet"; valueKey: "BattGrtPercent"; title: "Charged to"; unit: "%" }
            Rule { alerts: page.alerts; key: "IsBattLessPerSet"; valueKey: "BattLessPercent"; title: "Discharged to"; unit: "%" }
            Rule {
                alerts: page.alerts
                key: "IsBattGrtDisRateSet"; valueKey: "BattGrtDisRate"
                title: "Discharging faster than"; unit: "% per hour"
            }
            Rule {
                alerts: page.alerts
                key: "IsBattRemDisTimeSet"; valueKey: "BattRemDisTimeValue"
                title: "Discharge time left down to"; unit: "minutes"; to: 1440
            }
            Rule {
                alerts: page.alerts
                key: "IsBattRemCharTimeSet"; valueKey: "BattRemCharTimeValue"
                title: "Charge time left down to"; unit: "minutes"; to: 1440
            }
        }
    }
}
