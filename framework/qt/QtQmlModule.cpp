#include "framework/qt/QtQmlModule.h"

#include <QQmlEngine>
#include <QString>

// Generated from the types' declarations; the engine runs it when the module is imported.
void qml_register_types_Framework_Qt();

namespace Framework::Qt {

void QtQmlModule::Use(QQmlEngine& engine)
{
    [[maybe_unused]] void (*volatile registration)() = &qml_register_types_Framework_Qt;
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace Framework::Qt
