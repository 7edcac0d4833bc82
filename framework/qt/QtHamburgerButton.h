#pragma once

#include "framework/controls/IHamburgerButton.h"
#include "platform/foundation/Event.h"

#include <QObject>

namespace Framework::Qt {

// A menu entry of the markup (a HamburgerButton, or any object with a tapped() signal) whose
// taps raise Tapped, on the GUI thread.
class QtHamburgerButton final : public QObject, public Controls::IHamburgerButton {
    Q_OBJECT

public:
    // Throws std::invalid_argument for an object without a tapped() signal.
    explicit QtHamburgerButton(QObject& button);

    Platform::Event<>& Tapped() override { return tapped_; }

private slots:
    void OnTapped();

private:
    Platform::Event<> tapped_;
};

} // namespace Framework::Qt
