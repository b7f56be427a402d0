// The traffic sources that notifications carry back when they open the game. Each name is also the text key of the
// notification that carries it.
#pragma once

namespace utils {

// Holds the tracking texts as compile-time constants, without any state. Each is three utm_ pairs
// joined by "&" with no leading "?", so it is not a full address. All have the source
// "notification"; they differ in the medium, "wp" or "actions", and in the campaign.
struct StaticUTM {
    static constexpr const char* CRM_NOTIF_TEAMWAITING =
        "utm_source=notification&utm_medium=wp&utm_campaign=team_waiting";
    static constexpr const char* CRM_NOTIF_LOTERYTOKEN =
        "utm_source=notification&utm_medium=wp&utm_campaign=lotery_token";
    static constexpr const char* CRM_NOTIF_DIRTYTRICKS =
        "utm_source=notification&utm_medium=wp&utm_campaign=dirty_tricks";
    static constexpr const char* CRM_NOTIF_SAVEUNIVERSITY =
        "utm_source=notification&utm_medium=wp&utm_campaign=save_university";
    static constexpr const char* CRM_NOTIF_RATSREADY = "utm_source=notification&utm_medium=wp&utm_campaign=rats_ready";
    static constexpr const char* CRM_NOTIF_BOSSWAITING =
        "utm_source=notification&utm_medium=wp&utm_campaign=boss_waiting";
    // From here on the medium is "actions". The boss campaigns count from 0.
    static constexpr const char* CRM_NOTIF_BOSS0 = "utm_source=notification&utm_medium=actions&utm_campaign=boss0";
    static constexpr const char* CRM_NOTIF_BOSS1 = "utm_source=notification&utm_medium=actions&utm_campaign=boss1";
    static constexpr const char* CRM_NOTIF_BOSS2 = "utm_source=notification&utm_medium=actions&utm_campaign=boss2";
    static constexpr const char* CRM_NOTIF_BOSS3 = "utm_source=notification&utm_medium=actions&utm_campaign=boss3";
    // The campaign is "evolution", unlike the constant's name, so look for that word when matching
    // reported traffic to this constant.
    static constexpr const char* CRM_NOTIF_UPGRADEDONE =
        "utm_source=notification&utm_medium=actions&utm_campaign=evolution";
};

} // namespace utils
