// What a bake found wrong with the content. A fault never stops the work on other files, so one run shows them all.
#pragma once

#include "tools/bake/SourceError.h"

#include <functional>
#include <mutex>
#include <set>

namespace bake {

class Findings {
public:
    // Something cannot be baked.
    void error(const std::string& message);

    // The files are each sound, but do not agree.
    void warn(const Place& place, const std::string& message);

    // Runs a step and notes what it throws as an error. False when it threw.
    bool attempt(const std::function<void()>& step);

    const std::set<std::string>& errors() const { return _errors; }
    const std::set<std::string>& warnings() const { return _warnings; }

private:
    std::mutex _mutex;
    std::set<std::string> _errors;
    std::set<std::string> _warnings;
};

} // namespace bake
