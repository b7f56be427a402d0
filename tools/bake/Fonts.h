// Draws a bitmap font from one of the game's outline faces.
#pragma once

#include "tools/bake/Element.h"
#include "tools/bake/Recipe.h"

namespace bake {

struct FontRecipes {
    RecipePtr picture;
    RecipePtr description;
};

// `source` is the <font> element of a file in content/fonts; `name` is the stem of the two files made.
FontRecipes fontOf(const Element& source, const std::string& name);

} // namespace bake
