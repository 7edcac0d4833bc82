#pragma once

#include "platform/foundation/Object.h"

#include <string>
#include <utility>

namespace Framework::Controls {

// A button of a message dialog: its label and an id by which the caller tells the answers apart.
class UICommand {
public:
    UICommand() = default;
    UICommand(std::string label, Platform::Object id) : label_(std::move(label)), id_(std::move(id)) {}

    const std::string& Label() const { return label_; }
    const Platform::Object& Id() const { return id_; }

private:
    std::string label_;
    Platform::Object id_;
};

} // namespace Framework::Controls
