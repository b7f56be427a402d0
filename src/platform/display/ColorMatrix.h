// A linear change of colours: each new channel is a weighted sum of red, green, blue and alpha, plus an offset.
#pragma once

#include <array>

namespace platform {

struct ColorMatrix {
    static constexpr int ROWS = 4;
    static constexpr int COLUMNS = 5;

    /// 0 is grey, 1 changes nothing, more is garish.
    static ColorMatrix saturation(double amount);
    /// From -1 (black) to 1 (white).
    static ColorMatrix brightness(double amount);

    /// This change followed by the next.
    ColorMatrix then(const ColorMatrix& next) const;
    float at(int row, int column) const;

    bool operator==(const ColorMatrix&) const = default;

    /// A row each for red, green, blue and alpha: four weights, then the offset, with channels from 0 to 1.
    std::array<float, ROWS * COLUMNS> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

} // namespace platform
