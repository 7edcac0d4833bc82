#pragma once

#include <string>
#include <utility>

namespace Platform {

// An address (a web link, a package file). Immutable; kept as the text it was made from, which
// is not checked. Two addresses are equal when their texts are.
class Uri {
public:
    explicit Uri(std::string absoluteUri) : absoluteUri_(std::move(absoluteUri)) {}

    const std::string& AbsoluteUri() const { return absoluteUri_; }
    const std::string& ToString() const { return absoluteUri_; }

    bool operator==(const Uri& other) const = default;

private:
    std::string absoluteUri_;
};

} // namespace Platform
