#pragma once

#include <cstdint>

namespace Zandrell::Controls {

// A plain RGBA colour, so the drawing controls' geometry needs no toolkit.
struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Color&) const = default;

    static constexpr Color Gray() { return Color{0x80, 0x80, 0x80, 0xFF}; }
    static constexpr Color Transparent() { return Color{0xFF, 0xFF, 0xFF, 0x00}; }
};

} // namespace Zandrell::Controls
