import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Framework.Qt
import Views
import Zandrell.Style

// How the battery spent the chosen period: time on the charger, discharging and idle, how often
// it was plugged in and how fast it charged and discharged on average.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "StatisticsPageRoot"
    color: page.colors.background

    readonly property bool wide: width >= 900

    AdaptiveStates { pageWidth: page.width }

    // No advertising on this platform: the banners' places stay empty.
    Item { objectName: "DesktopAdControl"; visible: page.dataContext.IsDesktopAdControlVisible; width: 0; height: 0 }
    Item { objectName: "PhoneAdControl"; visible: page.dataContext.IsMobileAdControlVisible; width: 0; height: 0 }

    component GridPanel: Panel {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
    }

    component RowCaption: Caption {
        Layout.fillWidth: true
    }

    component RowValue: Value {
        Layout.alignment: Qt.AlignRight
    }

    component GridHeading: Heading {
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
            RowCaption { id: shareCaption }
            Caption { id: shareTime; objectName: share.objectName + "Time" }
            Value { id: sharePercent; objectName: share.objectName + "Percent"; Layout.preferredWidth: 56; horizontalAlignment: Text.AlignRight }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Style.of(QtTheme.isDark).track
            Rectangle {
                width: parent.width * Math.max(0, Math.min(share.fraction, 1))
                height: parent.height
                radius: parent.radius
                color: share.barColor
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

            GridPanel {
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

            GridPanel {
                objectName: "Grid2"
                Layout.rowSpan: page.wide ? 2 : 1
                implicitHeight: shares.implicitHeight + 32

                ColumnLayout {
                    id: shares
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 14
                    Label { text: "Time spent"; color: page.colors.text; font.pixelSize: 18 }
                    Share {
                        objectName: "ChargingShare"
                        caption: "Charging"
                        time: Resources.text("MinutesToTimeStringConvertor", page.dataContext.TotalChargingTime)
                        percent: Resources.text("DoubleToPercentStringConvertors", page.dataContext.ChargingTimePer)
                        fraction: page.dataContext.ChargingTimePer / 100
                        barColor: Resources.brush("BrushBatteryLevel1")
                    }
                    Share {
                        objectName: "DischargingShare"
                        caption: "Discharging"
                        time: Resources.text("MinutesToTimeStringConvertor", page.dataContext.TotalDischargingTime)
                        percent: Resources.text("DoubleToPercentStringConvertors", page.dataContext.DischargingTimePer)
                        fraction: page.dataContext.DischargingTimePer / 100
                        barColor: Resources.brush("BrushBatteryLevel3")
                    }
                    Share {
                        objectName: "IdleShare"
                        caption: "Idle"
                        time: Resources.text("MinutesToTimeStringConvertor", page.dataContext.TotalIdleTime)
                        percent: Resources.text("DoubleToPercentStringConvertors", page.dataContext.IdleTimePer)
                        fraction: page.dataContext.IdleTimePer / 100
                        barColor: Resources.brush("Acent_Brush")
                    }
                }
            }

            GridPanel {
                objectName: "Grid3"
                implicitHeight: rates.implicitHeight + 32

                GridLayout {
                    id: rates
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    columns: 2
                    rowSpacing: 8
                    GridHeading { text: "Average rates per hour"; Layout.columnSpan: 2 }
                    RowCaption { text: "Charge" }
                    RowValue { objectName: "AvgChargeRateText"; text: Resources.text("ChargeRateToStringConvertor", page.dataContext.AvgChargeRatePercent) }
                    RowCaption { text: "Discharge" }
                    RowValue { objectName: "AvgDischargeRateText"; text: Resources.text("ChargeRateToStringConvertor", page.dataContext.AvgDischargeRatePercent) }
                }
            }

            GridPanel {
                objectName: "Grid4"
                implicitHeight: plugs.implicitHeight + 32

                GridLayout {
                    id: plugs
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    columns: 2
                    RowCaption { text: "Times plugged in" }
                    RowValue {
                        objectName: "TotalPluggedInCountText"
                        text: page.dataContext.TotalPluggedInCount === undefined ? "..." : page.dataContext.TotalPluggedInCount
                        font.pixelSize: 28
                    }
                }
            }
        }
    }
}
