/*
 * Maps the font names used by layouts to a few shared faces through a small table that both
 * lookups search.
 */
#include "platform/text/FontFace.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// At size 100 the line is 120 high and the baseline lies at 95, so capitals of 70 have 25 above
// and 25 below.
constexpr FontFace TITLES{"Cherry Bomb", 400, 400, 0.70};
constexpr FontFace FIGURES{"League Spartan", 900, 900, 0.66};
constexpr FontFace BODY{"Open Sans", 400, 700, 0.714};
// Its regular weight is already 700, so this face is bold even when bold is not asked for.
constexpr FontFace BODY_BOLD{"Open Sans", 700, 700, 0.714};

using NamedFace = std::pair<std::string_view, const FontFace*>;

constexpr NamedFace FACES[] = {
    {"VezeduRavur", &TITLES}, {"Groboldov", &TITLES}, {"Feast", &FIGURES},
    {"Arial", &BODY},         {"Verdana", &BODY},     {"Arialbold", &BODY_BOLD},
};

} // namespace

const FontFace& findFontFace(std::string_view name) {
    const auto found = std::ranges::find(FACES, name, &NamedFace::first);
    // An unknown name gets the same face as "Arial"; isKnownFont tells the two apart.
    return found == std::end(FACES) ? BODY : *found->second;
}

bool isKnownFont(std::string_view name) {
    return std::ranges::find(FACES, name, &NamedFace::first) != std::end(FACES);
}

} // namespace platform
