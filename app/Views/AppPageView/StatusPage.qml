import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zandrell.Controls
import Framework.Qt
import Views
import Zandrell.Style

// The battery report as it is: the charge and status beside the health, the rates, the
// estimates and the capacities.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "StatusPageRoot"
    color: page.colors.background

    readonly property bool wide: width >= 900

    function milli(value, unit) {
        return (value === undefined ? 0 : value).toLocaleString(Qt.locale(), "f", 0) + " " + unit
    }

    AdaptiveStates { pageWidth: page.width }

    // No advertising on this platform: the banners' places stay empty.
    Item { objectName: "DesktopAdControl"; visible: page.dataContext.IsDesktopAdControlVisible; width: 0; height: 0 }
    Item { objectName: "PhoneAdControl"; visible: page.dataContext.IsMobileAdControlVisible; width: 0; height: 0 }

    component RowCaption: Caption {
        Layout.fillWidth: true
    }

    component RowValue: Value {
        Layout.alignment: Qt.AlignRight
    }

    component GroupHeading: Heading {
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
                color: page.colors.panel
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
                            fill: page.colors.track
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
                                text: Resources.text("DoubleToPercentStringConvertors", page.dataContext.BatteryPercent)
                                color: page.colors.text
                                font.pixelSize: 40
                            }
                            Label {
                                objectName: "BatteryStatusText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: page.dataContext.BatteryStatusStr === undefined ? "..." : page.dataContext.BatteryStatusStr
                                color: page.colors.subtle
                                font.pixelSize: 16
                            }
                        }
                    }

                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        rowSpacing: 8

                        RowCaption { text: "Battery health" }
                        RowValue {
                            objectName: "BatteryHealthText"
                            text: Resources.text("DoubleToPercentStringConvertors", page.dataContext.BatteryPhyPercent)
                            color: Resources.brush(page.dataContext.BattPhyPerBrush)
                        }
                        Rectangle {
                            objectName: "BatteryHealthBand"
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            implicitHeight: 6
                            radius: 3
                            color: page.colors.track
                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(page.dataContext.BatteryPhyPercent, 100)) / 100
                                height: parent.height
                                radius: parent.radius
                                color: Resources.brush(page.dataContext.BattPhyPerBrush)
                            }
                        }
                        RowCaption { text: "Last updated" }
                        Label {
                            objectName: "CurrentDateTimeText"
                            text: Resources.text("DateTimeToStringConvertor", page.dataContext.CurrentDateTime)
                            color: page.colors.subtle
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
                color: page.colors.panel

                GridLayout {
                    id: details
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    columns: 2
                    rowSpacing: 8

                    GroupHeading { text: "Rate and time" }
                    RowCaption { text: "Rate per hour" }
                    RowValue { objectName: "ChargeRatePercentText"; text: Resources.text("ChargeRateToStringConvertor", page.dataContext.ChargeRatePercent) }
                    RowCaption { text: "Remaining time" }
                    RowValue { objectName: "RemainingTimeText"; text: Resources.text("MinutesToTimeStringConvertor", page.dataContext.RemainingTimeInMinutes) }
                    RowCaption { text: "Remaining at the charge rate" }
                    RowValue { objectName: "CRRemainingTimeText"; text: Resources.text("MinutesToTimeStringConvertor", page.dataContext.CR_RemainingTimeInMinutes) }
                    RowCaption { text: "Since last charge" }
                    RowValue { objectName: "TimeSinceLastChargeText"; text: Resources.text("MinutesToTimeStringConvertor", page.dataContext.TimeSinceLastCharge) }

                    GroupHeading { text: "Capacity" }
                    RowCaption { text: "Design capacity" }
                    RowValue { objectName: "DesignCapacityText"; text: page.milli(page.dataContext.DesignCapacityInMilliwattHours, "mWh") }
                    RowCaption { text: "Full charge capacity" }
                    RowValue { objectName: "FullChargeCapacityText"; text: page.milli(page.dataContext.FullChargeCapacityInMilliwattHours, "mWh") }
                    RowCaption { text: "Remaining capacity" }
                    RowValue { objectName: "RemainingCapacityText"; text: page.milli(page.dataContext.RemainingCapacityInMilliwattHours, "mWh") }
                    RowCaption { text: "Charge rate" }
                    RowValue { objectName: "ChargeRateText"; text: page.milli(page.dataContext.ChargeRateInMilliwatts, "mW") }
                }
            }
        }
    }
}
