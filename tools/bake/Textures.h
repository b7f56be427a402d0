// Recipes that turn pictures into texture files and atlases.
#pragma once

#include "tools/bake/Picture.h"
#include "tools/bake/Recipe.h"

namespace bake {

struct AtlasRecipes {
    RecipePtr texture;
    RecipePtr description;
};

RecipePtr atfOf(const Picture& picture, Size size);

// At the picture's own size.
RecipePtr pngOf(const Picture& picture);

// The regions are described in the order of the pictures.
AtlasRecipes atlasOf(const std::string& name, const std::vector<Picture>& pictures, double scaleX, double scaleY);

} // namespace bake
