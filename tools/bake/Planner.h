// Knows which file the game looks for where, and which sources each is made from.
#pragma once

#include "tools/bake/Definition.h"
#include "tools/bake/Recipe.h"

namespace bake {

struct Content;
class Findings;

Plan planFiles(const Content& content, const std::vector<Definition>& definitions, Findings& findings);

} // namespace bake
