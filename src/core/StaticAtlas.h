// The atlases and animations whose descriptions are registered at start-up.
#pragma once

#include <array>

namespace core {

// Holds fixed names as compile-time constants, with no state and no code that runs. The atlas
// names form one array that a caller can walk in a loop, while the animation names are separate
// constants that such a loop does not reach. A name added to one group therefore has no effect on
// the other.
struct StaticAtlas {
    // The element type and the length are deduced from the initialisers: literals of different
    // lengths all decay to const char*, so the 30 names give an array of 30 pointers, and a new
    // name needs no count to be changed. Comparing two elements with == compares pointers, not
    // text; make a std::string_view of one side first.
    static constexpr std::array ATLAS_LIST{"application",
                                           "background",
                                           "cards",
                                           "labo",
                                           "boss_male",
                                           "boss_female",
                                           "connexion",
                                           "credits",
                                           "game",
                                           "map",
                                           "navigation",
                                           "newMap",
                                           "popup",
                                           "pushPopup",
                                           "facebookPushPopup",
                                           "promoPushPopup",
                                           "notationPushPopup",
                                           "parameters",
                                           "playerLeft",
                                           "timeLess",
                                           "deckNotFull",
                                           "discoverBonus",
                                           "shopBonusPopup",
                                           "unlockMapPopup",
                                           "inboxPopup",
                                           "shop",
                                           "bossInfosPopup",
                                           "workInProgress",
                                           "lotteryPopup",
                                           "multiplayerScreen"};

    static constexpr const char* DG_ANIM_BOOSTER = "DGanimBooster";
    static constexpr const char* ANIM_GAIN = "animGain";
    static constexpr const char* ANIM_BOOSTER = "animBooster";
    static constexpr const char* ANIM_DEGRAD_VIRUS = "animDegrad_virus";
    static constexpr const char* ANIM_DEGRAD_MECHA = "animDegrad_mecha";
    static constexpr const char* ANIM_DEGRAD_RADIOACTIF = "animDegrad_radioactif";
};

} // namespace core
