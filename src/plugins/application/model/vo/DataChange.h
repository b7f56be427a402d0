#pragma once

#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

namespace game {

/// One change to the free-form `data` of the player record.
struct DataChange {
    enum class Method { Add, Replace };
    /// As `variable`: `value` replaces the whole object.
    static constexpr const char* ALL = "all";

    std::string variable;
    Value value;
    Method methode = Method::Add;
};

} // namespace game
