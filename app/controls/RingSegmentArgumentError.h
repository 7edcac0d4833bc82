#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Zandrell::Controls {

// A refused property value, naming the refused parameter.
class RingSegmentArgumentError : public std::invalid_argument {
public:
    RingSegmentArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName))
    {}

    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

} // namespace Zandrell::Controls
