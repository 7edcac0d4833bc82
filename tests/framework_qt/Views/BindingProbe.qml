import QtQuick

// Reads, writes and invokes its data context the way page markup does.
Item {
    id: root
    required property var dataContext
    objectName: "BindingProbe"

    property var title: root.dataContext.Title
    property var count: root.dataContext.Count
    property var ratio: root.dataContext.Ratio
    property var items: root.dataContext.Items
    property int canExecuteChanges: 0

    function write(name, value) {
        root.dataContext[name] = value
    }
    function run(parameter) {
        root.dataContext.GoCommand.execute(parameter)
    }
    function runWithout() {
        root.dataContext.GoCommand.execute()
    }
    function canRun(parameter) {
        return root.dataContext.GoCommand.canExecute(parameter)
    }
    function firstItemName() {
        return items[0].Name
    }

    Connections {
        target: root.dataContext.GoCommand
        function onCanExecuteChanged() { canExecuteChanges += 1 }
    }
}
