// A fault in a source file of the content, and the place where it is.
#pragma once

#include "tools/bake/Prelude.h"

#include <stdexcept>
#include <string>

namespace bake {

struct Place {
    std::string file;
    int line = 0; // 0 when the fault is in the file as a whole

    std::string toString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message)
        : std::runtime_error(place.toString() + ": " + message) {}
};

} // namespace bake
