// A colour as the screens name it: red, green and blue, 0 to 255 each.
#pragma once

#include <cstdint>

namespace ui {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};

} // namespace ui
