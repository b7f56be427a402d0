/*
 * Gives names to the sound ids that AudioEngine takes. An id that is not registered is read as a
 * file name, so "patch" would then load "patch.mp3".
 */
#pragma once

namespace fw {

/// Ids of sound effects, as "fw-config.xml" declares them.
struct StaticSound {
    // Only the string is looked up, by exact match: it has to stay equal to the declared id, while
    // the constant's own name plays no part.
    static constexpr const char* fx_gingleWin = "gingleWin";
    static constexpr const char* fx_gingleLoose = "gingleLoose";
    static constexpr const char* fx_magicEffect = "magicEffect";
    static constexpr const char* fx_radioactif = "radioactif";
    static constexpr const char* fx_mecha = "mecha";
    static constexpr const char* fx_virus = "virus";
    static constexpr const char* fx_animGain = "animGain";
    static constexpr const char* fx_animBooster = "animBooster";
    static constexpr const char* fx_woosh = "woosh";
    static constexpr const char* fx_patch = "patch";
    static constexpr const char* fx_punch = "punch";
    static constexpr const char* fx_returnCard = "returnCard";
    static constexpr const char* fx_mapNewPoint = "mapNewPoint";
    static constexpr const char* fx_stars = "stars";
    static constexpr const char* fx_lottery_levier = "lottery_levier";
    static constexpr const char* fx_lottery_rouleau = "lottery_rouleau";
};

} // namespace fw
