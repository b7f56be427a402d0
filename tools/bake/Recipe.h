// How to make some bytes, and a key that stands for them: two recipes with one key give the same bytes. Keys are known
// before anything is made, so a bake can tell at once what it already has.
#pragma once

#include "platform/data/Bytes.h"
#include "tools/bake/Prelude.h"

#include <functional>
#include <map>
#include <memory>

namespace bake {

struct Recipe;
using RecipePtr = std::shared_ptr<const Recipe>;

struct Recipe {
    using Cook = std::function<Bytes(const std::vector<Bytes>& ingredients)>;

    std::string key;
    std::vector<RecipePtr> ingredients;
    Cook cook;
    bool worthCaching = true;
};

// The files of a bake, by their path in the output folder.
using Plan = std::map<std::string, RecipePtr>;

// `description` must hold everything but the ingredients that the result depends on.
RecipePtr makeRecipe(std::string_view description, std::vector<RecipePtr> ingredients, Recipe::Cook cook);

RecipePtr verbatim(std::string bytes);

// A packed archive of inner files; those named ".xml" are stored as documents.
RecipePtr archiveOf(const Plan& files);

} // namespace bake
