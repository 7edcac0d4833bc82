import QtQuick

// A page's adaptive layout states by its width, named as the page classes keep them; the
// pages lay themselves out from their width directly, so the states change nothing.
StateGroup {
    id: group

    required property real pageWidth

    objectName: "AdaptiveVisualStateGroup"
    states: [
        State { objectName: "VisualStateNarrow"; when: group.pageWidth < 548 },
        State { objectName: "VisualStateNormal"; when: group.pageWidth >= 548 && group.pageWidth < 900 },
        State { objectName: "VisualStateNormalWide"; when: group.pageWidth >= 900 && group.pageWidth < 1200 },
        State { objectName: "VisualStateWide"; when: group.pageWidth >= 1200 }
    ]
}
