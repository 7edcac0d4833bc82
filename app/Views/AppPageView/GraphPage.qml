import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zandrell.Controls
import Framework.Qt
import Views
import Zandrell.Style

// The charge level over today, the last two or the last three calendar days, and over any one
// day picked from the samples held.
Rectangle {
    id: page
    required property var dataContext
    required property QtTheme theme
    readonly property ThemeColors colors: Style.of(page.theme.isDark)
    objectName: "GraphPageRoot"
    color: page.colors.background


    function dateText(intDate) {
        const converted = Resources.convert("IntDateToStringDateConvertor", intDate)
        return converted === undefined ? "" : converted
    }

    AdaptiveStates { pageWidth: page.width }

    // No advertising on this platform: the banners' places stay empty.
    Item { objectName: "DesktopAdControl"; visible: page.dataContext.IsDesktopAdControlVisible; width: 0; height: 0 }
    Item { objectName: "PhoneAdControl"; visible: page.dataContext.IsMobileAdControlVisible; width: 0; height: 0 }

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

    // Lines at every quarter of the charge, behind a graph.
    component Quarters: Item {
        Repeater {
            model: 5
            Rectangle {
                id: line
                required property int index
                width: parent.width
                height: 1
                y: Math.round(line.index * (parent.height - 1) / 4)
                color: Style.of(QtTheme.isDark).gridLine
            }
        }
    }

    // A graph that rises from the bottom: the control draws down from its top edge, as high as
    // the page code makes it, and is flipped about the middle of what it drew.
    component RisingGraph: AreaGraph {
        id: graph
        anchors.top: parent.top
        transform: Scale { yScale: -1; origin.y: graph.height / 2 }
        colorBrush: Resources.brush("Acent_Brush")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Rectangle {
            objectName: "Grid1"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 3
            radius: 4
            color: page.colors.panel

            ColumnLayout {
                anchors { fill: parent; margins: 16 }
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Label { text: "Charge over time"; color: page.colors.text; font.pixelSize: 18; Layout.fillWidth: true }
                    PeriodButton {
                        objectName: "TodayButton"
                        text: "Today"
                        Layout.maximumWidth: 120
                        background_: page.dataContext.SelectedBGBrush_Menu1
                        foreground_: page.dataContext.SelectedFGBrush_Menu1
                        onClicked: page.dataContext.TimeDayPeriodClickCommand.execute("1")
                    }
                    PeriodButton {
                        objectName: "Since24HoursButton"
                        text: "24 hours"
                        Layout.maximumWidth: 120
                        background_: page.dataContext.SelectedBGBrush_Menu2
                        foreground_: page.dataContext.SelectedFGBrush_Menu2
                        onClicked: page.dataContext.TimeDayPeriodClickCommand.execute("2")
                    }
                    PeriodButton {
                        objectName: "Since72HoursButton"
                        text: "72 hours"
                        Layout.maximumWidth: 120
                        background_: page.dataContext.SelectedBGBrush_Menu3
                        foreground_: page.dataContext.SelectedFGBrush_Menu3
                        onClicked: page.dataContext.TimeDayPeriodClickCommand.execute("3")
                    }
                }

                // The six labels stand evenly across the graph, each over its sixth.
                Row {
                    objectName: "AxisLabels"
                    Layout.fillWidth: true
                    Repeater {
                        model: [page.dataContext.GraphTimeDateItem1, page.dataContext.GraphTimeDateItem2,
                                page.dataContext.GraphTimeDateItem3, page.dataContext.GraphTimeDateItem4,
                                page.dataContext.GraphTimeDateItem5, page.dataContext.GraphTimeDateItem6]
                        Column {
                            id: label
                            required property var modelData
                            required property int index
                            width: parent.width / 6
                            Label {
                                objectName: "AxisTime" + (label.index + 1)
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: label.modelData ? label.modelData.time : ""
                                color: Style.of(QtTheme.isDark).text
                                font.pixelSize: 13
                            }
                            Caption {
                                objectName: "AxisDate" + (label.index + 1)
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: label.modelData ? label.modelData.date : ""
                                font.pixelSize: 12
                            }
                        }
                    }
                }

                Item {
                    objectName: "AreaGraphComplexRootGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true

                    Quarters { anchors.fill: parent }
                    RisingGraph {
                        objectName: "AreaGraphControlComplex"
                        rangeFactor: page.dataContext.RangeFactor
                        dataSourceList: page.dataContext.ComplexDayBatteryItems
                    }
                }
            }
        }

        Rectangle {
            objectName: "Grid2"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 2
            radius: 4
            color: page.colors.panel

            ColumnLayout {
                anchors { fill: parent; margins: 16 }
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Label { text: "One day"; color: page.colors.text; font.pixelSize: 18; Layout.fillWidth: true }
                    ComboBox {
                        id: dates
                        objectName: "DateList"
                        implicitWidth: 160
                        model: page.dataContext.DateTimeList === undefined ? [] : page.dataContext.DateTimeList
                        currentIndex: {
                            const chosen = page.dataContext.SelectedDate
                            if (!chosen || !model) {
                                return -1
                            }
                            for (let i = 0; i < model.length; ++i) {
                                if (model[i].intDate === chosen.intDate) {
                                    return i
                                }
                            }
                            return -1
                        }
                        displayText: currentIndex < 0 ? "" : page.dateText(model[currentIndex].intDate)
                        delegate: ItemDelegate {
                            id: entry
                            required property var modelData
                            width: ListView.view ? ListView.view.width : 0
                            text: {
                                const converted = Resources.convert("IntDateToStringDateConvertor", entry.modelData.intDate)
                                return converted === undefined ? "" : converted
                            }
                        }
                        onActivated: index => { page.dataContext.SelectedDate = model[index] }

                        // Every new selection, the view model's own at each visit included, redraws the day.
                        property var selection: page.dataContext.SelectedDate
                        onSelectionChanged: page.dataContext.StringDateChangeCommand.execute(null)
                    }
                }

                Item {
                    objectName: "AreaGraphSimpleRootGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true

                    Quarters { anchors.fill: parent }
                    RisingGraph {
                        objectName: "AreaGraphControlSimple"
                        rangeFactor: page.dataContext.SelectedDate ? page.dataContext.SelectedDate.RangeFactor : 144
                        dataSourceList: page.dataContext.SimpleDayBatteryItems
                    }
                }
            }
        }
    }
}
