#include "framework/qt/QtHamburgerButton.h"

#include <QtDebug>

#include <exception>
#include <stdexcept>
#include <string>

namespace Framework::Qt {

QtHamburgerButton::QtHamburgerButton(QObject& button)
{
    if (!connect(&button, SIGNAL(tapped()), this, SLOT(OnTapped()))) {
        throw std::invalid_argument("The object \"" + button.objectName().toStdString() + "\" has no tapped() signal");
    }
}

void QtHamburgerButton::OnTapped()
{
    // An exception must not cross Qt's signal delivery; a failed handler ends only itself.
    try {
        tapped_.Invoke();
    } catch (const std::exception& error) {
        qWarning("A handler of a menu entry's tap failed: %s", error.what());
    }
}

} // namespace Framework::Qt
