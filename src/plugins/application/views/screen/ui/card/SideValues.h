#pragma once

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"
#include "plugins/application/Prelude.h"

#include <array>

namespace platform {
class QuadBatch;
}

namespace game {

/// The colours of a card's face, as they end its texture's name.
struct CardColor {
    static constexpr const char* GREEN = "Green"; ///< the viewer's
    static constexpr const char* PINK = "Pink";   ///< the opponent's
    static constexpr const char* WHITE = "White";
};

/// By element id, as they appear in texture names.
inline constexpr std::array<const char*, SideCard::ELEMENTS> STRING_ELEMENT{"", "Virus", "Mecanic", "Radioactive"};

/// Card pictures are stored at three quarters of their size.
inline constexpr double CARD_PICTURE_SCALE = 1 / 0.75;

/// In units of the design canvas.
struct SideValuesLayout {
    double box;
    double fontSize;
    double margin;
};

/// Fills a batch with a card's four numbers, each in the middle of its edge of `face`.
void drawSideValues(QuadBatch& batch, const SideNumbers& values, const Rect& face, const SideValuesLayout& layout,
                    std::string_view color);

} // namespace game
