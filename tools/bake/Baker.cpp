/*
 * Passes one set of findings through the stages of a bake, so that their complaints gather in one
 * place.
 */
#include "tools/bake/Baker.h"

#include "tools/bake/Checks.h"
#include "tools/bake/Content.h"
#include "tools/bake/Planner.h"

namespace bake {

Tally bakeContent(const BakeOptions& options, Findings& findings) {
    if (!std::filesystem::is_directory(options.content))
        throw SourceError({options.content}, "there is no such folder");
    const Content content(options.content, findings);
    const Plan plan = planFiles(content, options.definitions, findings);
    // Returns nothing, so what it finds does not stop the baking.
    checkContent(content, plan, findings);
    return Oven(options.out, Cache(options.cache), findings, options.progress).bake(plan);
}

} // namespace bake
