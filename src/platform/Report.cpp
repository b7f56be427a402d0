/*
 * Spreads word of a problem to whoever observes the shared signal, and prints the one kind that
 * concerns content files.
 */
#include "platform/Report.h"

#include "platform/ProcessState.h"

#include <cstdio>

namespace platform {

void report(Problem problem, const std::string& detail) {
    if (problem == Problem::BadContent)
        std::fprintf(stderr, "%s: %s\n", describe(problem), detail.c_str());
    problems().dispatch(problem, detail);
}

Signal<Problem, std::string>& problems() {
    // A process restore destroys the signal, so observers must connect again afterwards.
    static ProcessWide<Signal<Problem, std::string>> signal;
    return *signal;
}

const char* describe(Problem problem) {
    switch (problem) {
    case Problem::MissingTexture:
        return "missing texture";
    case Problem::MissingText:
        return "missing translation key";
    case Problem::BadContent:
        return "missing or damaged content";
    case Problem::Error:
        break;
    }
    // Serves `Error` and any value outside the enumeration.
    return "error";
}

} // namespace platform
