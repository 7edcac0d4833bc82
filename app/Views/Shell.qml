import QtQuick
import Framework.Qt

// The frame of every page: the menu with the page entries at the top and the actions below.
Item {
    objectName: "ShellRoot"

    HamburgerMenu {
        objectName: "MyHamburgerMenu"
        anchors.fill: parent

        primaryButtons: [
            HamburgerButton { objectName: "MainPageButton"; text: "Home"; symbol: "\u2302"; pageName: "MainPage" },
            HamburgerButton { objectName: "StatusPageButton"; text: "Battery status"; symbol: "\u2139"; pageName: "StatusPage" },
            HamburgerButton { objectName: "GraphPageButton"; text: "Graphs"; symbol: "\u223f"; pageName: "GraphPage" },
            HamburgerButton { objectName: "StatisticsPageButton"; text: "Statistics"; symbol: "\u2211"; pageName: "StatisticsPage" }
        ]
        secondaryButtons: [
            HamburgerButton { objectName: "SupportUsButton"; text: "Paid edition"; symbol: "\u2665" },
            HamburgerButton { objectName: "FeedbackButton"; text: "Send feedback"; symbol: "\u2709" },
            HamburgerButton { objectName: "RateAndReviewButton"; text: "Rate and review"; symbol: "\u2605" },
            HamburgerButton { objectName: "AboutPageButton"; text: "About"; symbol: "?"; pageName: "AboutPage" },
            HamburgerButton { objectName: "SettingsButton"; text: "Settings"; symbol: "\u2699"; pageName: "SettingsPage" }
        ]
    }
}
