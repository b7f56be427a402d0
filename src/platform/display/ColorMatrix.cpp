/*
 * Builds colour changes as rows of weights and chains two into one. Both makers start from the
 * identity in values and write only to the rows of red, green and blue, so alpha passes through
 * unchanged.
 */
#include "platform/display/ColorMatrix.h"

namespace platform {
namespace {

constexpr int OFFSET = ColorMatrix::COLUMNS - 1;
constexpr std::array<double, 3> LUMINANCE{0.299, 0.587, 0.114};

constexpr std::size_t indexOf(int row, int column) {
    return static_cast<std::size_t>(row * ColorMatrix::COLUMNS + column);
}

} // namespace

ColorMatrix ColorMatrix::saturation(double amount) {
    ColorMatrix matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // At 0.5 the red row becomes 0.6495, 0.2935 and 0.057. The weights of a row sum to 1
            // at any amount, so greys stay as they are.
            const double grey = (1 - amount) * LUMINANCE[static_cast<std::size_t>(column)];
            matrix.values[indexOf(row, column)] = static_cast<float>(row == column ? grey + amount : grey);
        }
    }
    return matrix;
}

ColorMatrix ColorMatrix::brightness(double amount) {
    ColorMatrix matrix;
    for (int row = 0; row < 3; ++row)
        matrix.values[indexOf(row, OFFSET)] = static_cast<float>(amount);
    return matrix;
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    ColorMatrix product;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The next offset is added once, in the last column; this matrix's own offsets pass
            // through the next weights.
            float sum = column == OFFSET ? next.at(row, OFFSET) : 0;
            for (int channel = 0; channel < ROWS; ++channel)
                sum += next.at(row, channel) * at(channel, column);
            product.values[indexOf(row, column)] = sum;
        }
    }
    return product;
}

float ColorMatrix::at(int row, int column) const {
    return values[indexOf(row, column)];
}

} // namespace platform
