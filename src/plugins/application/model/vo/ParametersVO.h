#pragma once

#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The device's settings: the two sound switches and the account of the last login.
struct ParametersVO {
    static constexpr int CURRENT_VERSION = 120;

    bool music = true;
    bool sound = true;
    std::string userName;
    std::string aUID;
    std::string accountType;
    int version = CURRENT_VERSION;

    /// Forgets the account and keeps the switches.
    void reset();

    /// Takes the members that `stored` has.
    void read(const Value& stored);
    Value toValue() const;
};

} // namespace game
