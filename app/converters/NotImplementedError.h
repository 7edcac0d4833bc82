#pragma once

#include <stdexcept>

namespace Zandrell::Converters {

// Raised by an operation that a one-way converter does not offer.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Zandrell::Converters
