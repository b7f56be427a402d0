/*
 * Converts the settings to and from a stored record; the version is written but not read back.
 */
#include "plugins/application/model/vo/ParametersVO.h"

namespace game {

// Fields not named here return to their defaults, so a new setting is forgotten too unless it is
// added.
void ParametersVO::reset() {
    *this = {.music = music, .sound = sound};
}

void ParametersVO::read(const Value& stored) {
    // Without has(), a missing member could not be told from a stored false.
    music = stored.has("music") ? stored["music"].truthy() : music;
    sound = stored.has("sound") ? stored["sound"].truthy() : sound;
    userName = stored["userName"].toText(userName);
    aUID = stored["aUID"].toText(aUID);
    accountType = stored["accountType"].toText(accountType);
}

Value ParametersVO::toValue() const {
    return Value::record({{"music", music},
                          {"sound", sound},
                          {"userName", userName},
                          {"aUID", aUID},
                          {"accountType", accountType},
                          {"version", version}});
}

} // namespace game
