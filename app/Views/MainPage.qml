import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zandrell.Controls
import Framework.Qt
import Views
import Zandrell.Style

// The home page: the charge, the current status, today's averages, today's graph and the
// settings card, in panels that flow into as many columns as the width allows.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "MainPageRoot"
    color: page.colors.background

    readonly property int columns: width >= 1200 ? 3 : width >= 720 ? 2 : 1
    readonly property real panelWidth: (flow.width - (columns - 1) * flow.spacing) / columns

    AdaptiveStates { pageWidth: page.width }

    // The panels come in one after the other.
    SequentialAnimation {
        objectName: "SB_StartingAnime"
        ParallelAnimation {
            NumberAnimation { target: radialPanel; property: "opacity"; to: 1; duration: 300 }
            NumberAnimation { target: radialTranslate; property: "y"; to: 0; duration: 300; easing.type: Easing.OutCubic }
        }
        ParallelAnimation {
            NumberAnimation { target: statusPanel; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: statusTranslate; property: "y"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        ParallelAnimation {
            NumberAnimation { target: statisticsPanel; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: statisticsTranslate; property: "y"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        ParallelAnimation {
            NumberAnimation { target: graphPanel; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: graphTranslate; property: "y"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
        ParallelAnimation {
            NumberAnimation { target: settingsPanel; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: settingsTranslate; property: "y"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    // Kept for the charge and discharge animation; nothing starts it.
    SequentialAnimation { objectName: "SB_ChargDisAmine" }

    // No advertising on this platform: the banners' places stay empty.
    Item { objectName: "DesktopAdControl"; visible: page.dataContext.IsDesktopAdControlVisible; width: 0; height: 0 }
    Item { objectName: "PhoneAdControl"; visible: page.dataContext.IsMobileAdControlVisible; width: 0; height: 0 }

    // A panel as high as most, in one column of the flow.
    component FlowPanel: Panel {
        height: 300
    }

    component BigValue: Value {
        font.pixelSize: 20
    }

    component LinkButton: Button {
        flat: true
        font.pixelSize: 13
        palette.buttonText: Resources.brush("Acent_Brush")
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: flow.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: flow
            width: parent.width
            spacing: 12

            FlowPanel {

                width: page.panelWidth
                id: radialPanel
                objectName: "RadialBatteryGrid"
                transform: Translate { id: radialTranslate; objectName: "RadialBatteryGridTranslateY" }

                Item {
                    id: ring
                    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 16 }
                    width: 200; height: 200

                    RingSegment {
                        objectName: "ChargeRingTrack"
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
                        fill: Resources.brush(page.dataContext.BattCurrPerBrush)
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
                            objectName: "BatteryIconText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: page.dataContext.BatteryIconText
                            color: Resources.brush(page.dataContext.BattCurrPerBrush)
                            font.pixelSize: 28
                            font.bold: true
                        }
                    }
                }
                Label {
                    objectName: "BatteryStatusText"
                    anchors { top: ring.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 12 }
                    text: page.dataContext.BatteryStatusStr === undefined ? "..." : page.dataContext.BatteryStatusStr
                    color: page.colors.text
                    font.pixelSize: 18
                }
                Caption {
                    objectName: "CurrentDateTimeText"
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 12 }
                    text: Resources.text("DateTimeToStringConvertor", page.dataContext.CurrentDateTime)
                }
            }

            FlowPanel {

                width: page.panelWidth
                id: statusPanel
                objectName: "CurrentStatusGrid"
                transform: Translate { id: statusTranslate; objectName: "CurrentStatusGridTranslateY" }

                GridLayout {
                    anchors { fill: parent; margins: 16 }
                    columns: 2
                    rowSpacing: 10
                    Caption { text: "Battery health"; Layout.fillWidth: true }
                    BigValue {
                        objectName: "BatteryHealthText"
                        text: Resources.text("DoubleToPercentStringConvertors", page.dataContext.BatteryPhyPercent)
                        color: Resources.brush(page.dataContext.BattPhyPerBrush)
                    }
                    Caption { text: "Charge rate"; Layout.fillWidth: true }
                    BigValue { objectName: "ChargeRateText"; text: Resources.text("ChargeRateToStringConvertor", page.dataContext.ChargeRatePercent) }
                    Caption { text: "Remaining time"; Layout.fillWidth: true }
                    BigValue { objectName: "RemainingTimeText"; text: Resources.text("MinutesToTimeStringConvertor", page.dataContext.RemainingTimeInMinutes) }
                    Caption { text: "Since last charge"; Layout.fillWidth: true }
                    BigValue { objectName: "TimeSinceLastChargeText"; text: Resources.text("MinutesToTimeStringConvertor", page.dataContext.TimeSinceLastCharge) }
                    LinkButton {
                        objectName: "StatusPageButton"
                        Layout.columnSpan: 2
                        Layout.alignment: Qt.AlignRight
                        text: "Battery status \u203a"
                        onClicked: page.dataContext.GoTo_StatusPage_Command.execute(null)
                    }
                }
            }

            FlowPanel {

                width: page.panelWidth
                id: statisticsPanel
                objectName: "StatisticsGrid"
                transform: Translate { id: statisticsTranslate; objectName: "StatisticsGridTranslateY" }

                ColumnLayout {
                    anchors { fill: parent; margins: 16 }
                    spacing: 8
                    Label { text: "Today"; color: page.colors.text; font.pixelSize: 18 }
                    Caption { text: "Average charge rate" }
                    BigValue { objectName: "AvgChargeRateText"; text: Resources.text("ChargeRateToStringConvertor", page.dataContext.AvgChargeRatePercent) }
                    Caption { text: "Average discharge rate" }
                    BigValue { objectName: "AvgDischargeRateText"; text: Resources.text("ChargeRateToStringConvertor", page.dataContext.AvgDischargeRatePercent) }
                    Item { Layout.fillHeight: true }
                    LinkButton {
                        objectName: "StatisticsPageButton"
                        Layout.alignment: Qt.AlignRight
                        text: "Statistics \u203a"
                        onClicked: page.dataContext.GoTo_StatisticsPage_Command.execute(null)
                    }
                }
            }

            FlowPanel {

                width: page.panelWidth
                id: graphPanel
                objectName: "GraphGrid"
                transform: Translate { id: graphTranslate; objectName: "GraphGridTranslateY" }

                Label {
                    id: graphTitle
                    anchors { top: parent.top; left: parent.left; margins: 16 }
                    text: "Today's charge"
                    color: page.colors.text
                    font.pixelSize: 18
                }
                Item {
                    id: areaGraphRoot
                    objectName: "AreaGraphRootGrid"
                    anchors { top: graphTitle.bottom; left: parent.left; right: parent.right; bottom: graphLink.top; margins: 12 }

                    AreaGraph {
                        id: todayGraph
                        objectName: "AreaGraphControl"
                        anchors.top: parent.top
                        // The control draws down from its top edge, as high as the page code makes
                        // it; the charge rises from the bottom here.
                        transform: Scale { yScale: -1; origin.y: todayGraph.height / 2 }
                        colorBrush: Resources.brush("Acent_Brush")
                        dataSourceList: page.dataContext.TodayBatteryItems
                    }
                }
                LinkButton {
                    id: graphLink
                    objectName: "GraphPageButton"
                    anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                    text: "Graphs \u203a"
                    onClicked: page.dataContext.GoTo_GraphPage_Command.execute(null)
                }
            }

            FlowPanel {

                width: page.panelWidth
                id: settingsPanel
                objectName: "CommonSettingGrid"
                height: page.dataContext.IsSettingCardOpen ? 300 : 64
                transform: Translate { id: settingsTranslate; objectName: "CommonSettingGridTranslateY" }
                Behavior on height { NumberAnimation { duration: 200 } }
                clip: true

                Button {
                    objectName: "ToggleSettingCardBtn"
                    anchors { top: parent.top; left: parent.left; right: parent.right; margins: 8 }
                    flat: true
                    text: (page.dataContext.IsSettingCardOpen ? "\u25be " : "\u25b8 ") + "Quick alert settings"
                    onClicked: page.dataContext.ToggleSettingsCardCommand.execute(null)
                }

                GridLayout {
                    objectName: "ToggleSettingCardContentGrid"
                    visible: Resources.convert("BooleanToVisibilityConverter", page.dataContext.IsSettingCardOpen) === 0
                    anchors { fill: parent; topMargin: 60; leftMargin: 16; rightMargin: 16; bottomMargin: 8 }
                    columns: 2

                    Switch {
                        objectName: "BattGrtPercentSwitch"
                        text: "Charged to"
                        checked: page.dataContext.IsBattGrtPerSet
                        onToggled: page.dataContext.IsBattGrtPerSet = checked
                    }
                    SpinBox {
                        objectName: "BattGrtPercentValue"
                        from: 1; to: 100
                        value: page.dataContext.BattGrtPercent
                        onValueModified: page.dataContext.BattGrtPercent = value
                    }
                    Switch {
                        objectName: "BattLessPercentSwitch"
                        text: "Discharged to"
                        checked: page.dataContext.IsBattLessPerSet
                        onToggled: page.dataContext.IsBattLessPerSet = checked
                    }
                    SpinBox {
                        objectName: "BattLessPercentValue"
                        from: 1; to: 100
                        value: page.dataContext.BattLessPercent
                        onValueModified: page.dataContext.BattLessPercent = value
                    }
                    Switch {
                        objectName: "BattGrtDisRateSwitch"
                        text: "Discharge rate over"
                        checked: page.dataContext.IsBattGrtDisRateSet
                        onToggled: page.dataContext.IsBattGrtDisRateSet = checked
                    }
                    SpinBox {
                        objectName: "BattGrtDisRateValue"
                        from: 1; to: 100
                        value: page.dataContext.BattGrtDisRate
                        onValueModified: page.dataContext.BattGrtDisRate = value
                    }
                    LinkButton {
                        objectName: "NotificationPageButton"
                        Layout.columnSpan: 2
                        Layout.alignment: Qt.AlignRight
                        text: "All alerts \u203a"
                        onClicked: page.dataContext.GoTo_NotificationPage_Command.execute(null)
                    }
                }
            }
        }
    }
}
