/*
 * Translates alignments to and from their names, and into offsets within spare room.
 */
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Both tables are indexed by the enumerators' values, so their order must match `HAlign`, and for
// the shares `VAlign` too.
constexpr std::array<std::string_view, 3> H_ALIGN_NAMES = {"left", "center", "right"};
constexpr std::array<double, 3> SHARE_OF_SPARE_ROOM = {0, 0.5, 1};

} // namespace

HAlign parseHAlign(std::string_view name, HAlign fallback) {
    const auto found = std::ranges::find(H_ALIGN_NAMES, name);
    return found == H_ALIGN_NAMES.end() ? fallback : static_cast<HAlign>(found - H_ALIGN_NAMES.begin());
}

std::string_view nameOf(HAlign align) {
    return H_ALIGN_NAMES[static_cast<std::size_t>(align)];
}

double alignedOffset(HAlign align, double spareRoom) {
    // Negative room works too: -20, centred, gives -10.
    return spareRoom * SHARE_OF_SPARE_ROOM[static_cast<std::size_t>(align)];
}

double alignedOffset(VAlign align, double spareRoom) {
    return spareRoom * SHARE_OF_SPARE_ROOM[static_cast<std::size_t>(align)];
}

} // namespace platform
