/*
 * Makes recipes whose key is a hash of all that decides their bytes, so that equal keys can stand
 * for equal results in the cache and the ledger. Keys of ingredients go into the keys of what is
 * made from them, and a change at the bottom thus reaches every archive above it.
 */
#include "tools/bake/Recipe.h"

#include "platform/data/Archive.h"
#include "platform/data/Digest.h"

namespace bake {

namespace {

// Raise this with any change to the code that makes a recipe give other bytes, or caches will serve the old ones.
constexpr std::string_view EDITION = "1";

constexpr unsigned TEXT_COMPRESSION = 6;
constexpr unsigned TEXTURE_COMPRESSION = 0;

} // namespace

RecipePtr makeRecipe(std::string_view description, std::vector<RecipePtr> ingredients, Recipe::Cook cook) {
    std::string identity = std::string(EDITION) + sha1Hex(description);
    for (const RecipePtr& ingredient : ingredients)
        identity += ingredient->key;
    return std::make_shared<Recipe>(Recipe{sha1Hex(identity), std::move(ingredients), std::move(cook)});
}

RecipePtr verbatim(std::string bytes) {
    // The key has to be taken before the bytes are moved into the lambda below. It is a hash of
    // the content alone, without EDITION.
    std::string key = sha1Hex(bytes);
    auto cook = [bytes = std::move(bytes)](const auto&) { return toBytes(bytes); };
    // Not worth caching, as the recipe already carries its bytes.
    return std::make_shared<Recipe>(Recipe{std::move(key), {}, std::move(cook), false});
}

RecipePtr archiveOf(const Plan& files) {
    std::string description = "archive";
    std::vector<std::string> names;
    std::vector<RecipePtr> ingredients;
    for (const auto& [name, recipe] : files) {
        // Names go into the description because the ingredients' keys do not cover them: a renamed
        // file must give another archive. The plan is sorted by name, so the same files always
        // give the same key.
        description += "\n" + name;
        names.push_back(name);
        ingredients.push_back(recipe);
    }
    return makeRecipe(description, std::move(ingredients), [names](const std::vector<Bytes>& contents) {
        Archive archive;
        unsigned compression = TEXT_COMPRESSION;
        // Names and contents match by index, as both lists were filled in the same loop.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].ends_with(".xml")) {
                archive.addXml(names[i], std::string(asText(contents[i])));
            } else {
                archive.addBytes(names[i], contents[i]);
                // One file that is not XML sets the level for the whole archive, XML included.
                compression = TEXTURE_COMPRESSION;
            }
        }
        return archive.encode(compression);
    });
}

} // namespace bake
