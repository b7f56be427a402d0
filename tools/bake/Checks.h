// Looks for what does not add up across the files of the content, and warns of it.
#pragma once

#include "tools/bake/Recipe.h"

namespace bake {

struct Content;
class Findings;

void checkContent(const Content& content, const Plan& plan, Findings& findings);

} // namespace bake
