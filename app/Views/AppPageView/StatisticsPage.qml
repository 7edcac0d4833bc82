import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views

// How the battery spent the chosen period: time on the charger, discharging and idle, how often
// it was plugged in and how fast it charged and discharged on average.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    objectName: "StatisticsPageRoot"
    color: page.theme.isDark ? "#000000" : "#f2f2f2"

    readonly property color textColor: page.theme.isDark ? "#ffffff" : "#1b1b1b"
    readonly property color subtleColor: page.theme.isDark ? "#a0a0a0" : "#5c5c5c"
    readonly property color panelColor: page.theme.isDark ? "#1c1c1c" : "#ffffff"
    readonly property color trackColor: page.theme.isDark ? "#333333" : "#e6e6e6"
    readonly property bool wide: width >= 900

    function text(converter, value) {
        const converted = Resources.convert(converter, value)
        return converted === undefined ? "..." : converted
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

    component Panel: Rectangle {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        radius: 4
        color: page.panelColor
    }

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
        Layout.columnSpan: 3
    }

    component PeriodButton: Button {
        id: button
        property string background_: ""
        property string foreground_: ""
        Layout.fillWidth: true
        implicitHeight: 36
        font.pixelSize: 14
        contentItem: Label {
            text: button.text
            color: Resources.brush(button.foreground_)
            font: button.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { radius: 4; color: Resources.brush(button.background_) }
    }

    // One share of the period: its name, its time, its percentage and a bar.
    component Share: ColumnLayout {
        id: share
        property alias caption: shareCaption.text
        property alias time: shareTime.text
        property alias percent: sharePercent.text
        property real fraction: 0
        property color barColor
        Layout.fillWidth: true
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Caption { id: shareCaption }
            Label { id: shareTime; objectName: share.objectName + "Time"; color: page.subtleColor; font.pixelSize: 13 }
            Label { id: sharePercent; objectName: share.objectName + "Percent"; color: page.textColor; font.pixelSize: 18; Layout.preferredWidth: 56; horizontalAlignment: Text.AlignRight }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: page.trackColor
            Rectangle {
                width: parent.width * Math.max(0, Math.min(fraction, 1))
                height: parent.height
                radius: parent.radius
                color: barColor
            }
        }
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

            Panel {
                objectName: "Grid1"
                Layout.columnSpan: page.wide ? 2 : 1
                implicitHeight: periods.implicitHeight + 24

                RowLayout {
                    id: periods
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    spacing: 8
                    PeriodButton {
                        objectName: "TodayButton"
                        text: "Today"
                        background_: page.dataContext.SelectedBGBrush_Menu1
                        foreground_: page.dataContext.SelectedFGBrush_Menu1
                        onClicked: page.dataContext.TimePeriodClickCommand.execute("1")
                    }
                    PeriodButton {
                        objectName: "WeeklyButton"
                        text: "Weekly"
                        background_: page.dataContext.SelectedBGBrush_Menu2
                        foreground_: page.dataContext.SelectedFGBrush_Menu2
                        onClicked: page.dataContext.TimePeriodClickCommand.execute("2")
                    }
                    PeriodButton {
                        objectName: "OverallButton"
                        text: "Overall"
                        background_: page.dataContext.SelectedBGBrush_Menu3
                        foreground_: page.dataContext.SelectedFGBrush_Menu3
                        onClicked: page.dataContext.TimePeriodClickCommand.execute("3")
                    }
                }
            }

            Panel {
                objectName: "Grid2"
                Layout.rowSpan: page.wide ? 2 : 1
                implicitHeight: shares.implicitHeight + 32

                ColumnLayout {
                    id: shares
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 14
                    Label { text: "Time spent"; color: page.textColor; font.pixelSize: 18 }
                    Share {
                        objectName: "ChargingShare"
                        caption: "Charging"
                        time: page.text("MinutesToTimeStringConvertor", page.dataContext.TotalChargingTime)
                        percent: page.text("DoubleToPercentStringConvertors", page.dataContext.ChargingTimePer)
                        fraction: page.dataContext.ChargingTimePer / 100
                        barColor: Resources.brush("BrushBatteryLevel1")
                    }
                    Share {
                        objectName: "DischargingShare"
                        caption: "Discharging"
                        time: page.text("MinutesToTimeStringConvertor", page.dataContext.TotalDischargingTime)
                        percent: page.text("DoubleToPercentStringConvertors", page.dataContext.DischargingTimePer)
                        fraction: page.dataContext.DischargingTimePer / 100
                        barColor: Resources.brush("BrushBatteryLevel3")
                    }
                    Share {
                        objectName: "IdleShare"
                        caption: "Idle"
                        time: page.text("MinutesToTimeStringConvertor", page.dataContext.TotalIdleTime)
                        percent: page.text("DoubleToPercentStringConvertors", page.dataContext.IdleTimePer)
                        fraction: page.dataContext.IdleTimePer / 100
                        barColor: Resources.brush("Acent_Brush")
                    }
                }
            }

            Panel {
                objectName: "Grid3"
                implicitHeight: rates.implicitHeight + 32

                GridLayout {
                    id: rates
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    columns: 2
                    rowSpacing: 8
                    Heading { text: "Average rates per hour"; Layout.columnSpan: 2 }
                    Caption { text: "Charge" }
                    Value { objectName: "AvgChargeRateText"; text: page.text("ChargeRateToStringConvertor", page.dataContext.AvgChargeRatePercent) }
                    Caption { text: "Discharge" }
                    Value { objectName: "AvgDischargeRateText"; text: page.text("ChargeRateToStringConvertor", page.dataContext.AvgDischargeRatePercent) }
                }
            }

            Panel {
                objectName: "Grid4"
                implicitHeight: plugs.implicitHeight + 32

                GridLayout {
                    id: plugs
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    columns: 2
                    Caption { text: "Times plugged in" }
                    Value {
                        objectName: "TotalPluggedInCountText"
                        text: page.dataContext.TotalPluggedInCount === undefined ? "..." : page.dataContext.TotalPluggedInCount
                        font.pixelSize: 28
                    }
                }
            }
        }
    }
}
