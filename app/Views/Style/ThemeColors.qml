import QtQuick

// The colours of the pages in one theme.
QtObject {
    required property bool dark

    readonly property color background: dark ? "#000000" : "#f2f2f2"
    readonly property color panel: dark ? "#1c1c1c" : "#ffffff"
    readonly property color text: dark ? "#ffffff" : "#1b1b1b"
    readonly property color subtle: dark ? "#a0a0a0" : "#5c5c5c"
    // Behind a ring or a bar that shows a share.
    readonly property color track: dark ? "#333333" : "#e6e6e6"
    readonly property color gridLine: dark ? "#2c2c2c" : "#e6e6e6"
    readonly property color hover: dark ? "#2b2b2b" : "#e8eef5"
    // Behind what a control draws for the user to fill or check.
    readonly property color field: dark ? "#2b2b2b" : "#ffffff"
}
