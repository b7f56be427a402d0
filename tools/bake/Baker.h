// A whole bake: read the sources, plan the files, check them against each other, make what changed.
#pragma once

#include "tools/bake/Definition.h"
#include "tools/bake/Oven.h"

namespace bake {

struct BakeOptions {
    Path content;
    Path out;
    Path cache;
    std::vector<Definition> definitions{DEFINITIONS.begin(), DEFINITIONS.end()};
    Progress progress = {};
};

Tally bakeContent(const BakeOptions& options, Findings& findings);

} // namespace bake
