import QtQuick

// Reads, writes and invokes its data context the way page markup does.
Item {
    objectName: "BindingProbe"

    property var title: DataContext.Title
    property var count: DataContext.Count
    property var ratio: DataContext.Ratio
    property var items: DataContext.Items
    property int canExecuteChanges: 0

    function write(name, value) {
        DataContext[name] = value
    }
    function run(parameter) {
        DataContext.GoCommand.execute(parameter)
    }
    function runWithout() {
        DataContext.GoCommand.execute()
    }
    function canRun(parameter) {
        return DataContext.GoCommand.canExecute(parameter)
    }
    function firstItemName() {
        return items[0].Name
    }

    Connections {
        target: DataContext.GoCommand
        function onCanExecuteChanged() { canExecuteChanges += 1 }
    }
}
