import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zandrell.Controls
import Framework.Qt
import Views

// The battery report as it is: the charge and status beside the health, the rates, the
// estimates and the capacities.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    objectName: "StatusPageRoot"
    color: page.theme.isDark ? "#000000" : "#f2f2f2"

    readonly property color textColor: page.theme.isDark ? "#ffffff" : "#1b1b1b"
    readonly property color subtleColor: page.theme.isDark ? "#a0a0a0" : "#5c5c5c"
    readonly property color panelColor: page.theme.isDark ? "#1c1c1c" : "#ffffff"
    readonly property bool wide: width >= 900

    function text(converter, value) {
        const converted = Resources.convert(converter, value)
        return converted === undefined ? "..." : converted
    }
    function milli(value, unit) {
        return (value === undefined ? 0 : value).toLocaleString(Qt.locale(), "f", 0) + " " + unit
    }

    StateGroup {
        objectName: "AdaptiveVisualStateGroup"
        states: [
            State { objectName: "VisualStateNarrow"; when: page.width < 548 },
            State { objectName: "VisualStateNormal"; when: page.width >= 548 && page.width < 900 },
            State { objectName: "VisualStateNormalWide"; when: page.width >= 900 && page.width < 1200 },
            State { objectName: "VisualStateWide"; when: page.width >= 1200 }
        ]
    }

    // No advertising on this platform: the banners' places stay empty.
    Item { objectName: "DesktopAdControl"; visible: page.dataContext.IsDesktopAdControlVisible; width: 0; height: 0 }
    Item { objectName: "PhoneAdControl"; visible: page.dataContext.IsMobileAdControlVisible; width: 0; height: 0 }

    component Caption: Label {
        color: page.subtleColor
        font.pixelSize: 13
        Layout.fillWidth: true
    }

    component Value: Label {
        color: page.textColor
        font.pixelSize: 18
        Layout.alignment: Qt.AlignRight
    }

    component Heading: Label {
        color: page.textColor
        font.pixelSize: 18
        Layout.columnSpan: 2
        Layout.topMargin: 6
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: panels.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        GridLayout {
            id: panels
            width: parent.width
            columns: page.wide ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12

            Rectangle {
                objectName: "CurrentStatusGrid"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                implicitHeight: statusColumn.implicitHeight + 32
                radius: 4
                color: page.panelColor
                transform: Translate { objectName: "CurrentStatusGridTranslateY" }

                ColumnLayout {
                    id: statusColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 10

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 200; implicitHeight: 200

                        RingSegment {
                            anchors.centerIn: parent
                            radius: 100; innerRadius: 84
                            startAngle: 0; endAngle: 359.9
                            fill: page.theme.isDark ? "#333333" : "#e6e6e6"
                        }
                        RingSegment {
                            objectName: "ChargeRing"
                            anchors.centerIn: parent
                            radius: 100; innerRadius: 84
                            startAngle: 0
                            endAngle: {
                                const angle = Resources.convert("PercentToAngleConvertor", page.dataContext.BatteryPercent)
                                return angle === undefined ? 0 : Math.min(angle, 359.9)
                            }
                            fill: Resources.brush("Acent_Brush")
                        }
                        Column {
                            anchors.centerIn: parent
                            Label {
                                objectName: "BatteryPercentText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.text("DoubleToPercentStringConvertors", page.dataContext.BatteryPercent)
                                color: page.textColor
                                font.pixelSize: 40
                            }
                            Label {
                                objectName: "BatteryStatusText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.dataContext.BatteryStatusStr === undefined ? "..." : page.dataContext.BatteryStatusStr
                                color: page.subtleColor
                                font.pixelSize: 16
                            }
                        }
                    }

                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        rowSpacing: 8

                        Caption { text: "Battery health" }
                        Value {
                            objectName: "BatteryHealthText"
                            text: page.text("DoubleToPercentStringConvertors", page.dataContext.BatteryPhyPercent)
                            color: Resources.brush(page.dataContext.BattPhyPerBrush)
                        }
                        Rectangle {
                            objectName: "BatteryHealthBand"
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            implicitHeight: 6
                            radius: 3
                            color: page.theme.isDark ? "#333333" : "#e6e6e6"
                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(page.dataContext.BatteryPhyPercent, 100)) / 100
                                height: parent.height
                                radius: parent.radius
                                color: Resources.brush(page.dataContext.BattPhyPerBrush)
                            }
                        }
                        Caption { text: "Last updated" }
                        Label {
                            objectName: "CurrentDateTimeText"
                            text: page.text("DateTimeToStringConvertor", page.dataContext.CurrentDateTime)
                            color: page.subtleColor
                            font.pixelSize: 13
                            Layout.alignment: Qt.AlignRight
                        }
                    }
                }
            }

            Rectangle {
                objectName: "Grid2"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                implicitHeight: details.implicitHeight + 32
                radius: 4
                color: page.panelColor

                GridLayout {
                    id: details
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    columns: 2
                    rowSpacing: 8

                    Heading { text: "Rate and time" }
                    Caption { text: "Rate per hour" }
                    Value { objectName: "ChargeRatePercentText"; text: page.text("ChargeRateToStringConvertor", page.dataContext.ChargeRatePercent) }
                    Caption { text: "Remaining time" }
                    Value { objectName: "RemainingTimeText"; text: page.text("MinutesToTimeStringConvertor", page.dataContext.RemainingTimeInMinutes) }
                    Caption { text: "Remaining at the charge rate" }
                    Value { objectName: "CRRemainingTimeText"; text: page.text("MinutesToTimeStringConvertor", page.dataContext.CR_RemainingTimeInMinutes) }
                    Caption { text: "Since last charge" }
                    Value { objectName: "TimeSinceLastChargeText"; text: page.text("MinutesToTimeStringConvertor", page.dataContext.TimeSinceLastCharge) }

                    Heading { text: "Capacity" }
                    Caption { text: "Design capacity" }
                    Value { objectName: "DesignCapacityText"; text: page.milli(page.dataContext.DesignCapacityInMilliwattHours, "mWh") }
                    Caption { text: "Full charge capacity" }
                    Value { objectName: "FullChargeCapacityText"; text: page.milli(page.dataContext.FullChargeCapacityInMilliwattHours, "mWh") }
                    Caption { text: "Remaining capacity" }
                    Value { objectName: "RemainingCapacityText"; text: page.milli(page.dataContext.RemainingCapacityInMilliwattHours, "mWh") }
                    Caption { text: "Charge rate" }
                    Value { objectName: "ChargeRateText"; text: page.milli(page.dataContext.ChargeRateInMilliwatts, "mW") }
                }
            }
        }
    }
}
