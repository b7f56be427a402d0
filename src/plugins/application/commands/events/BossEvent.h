#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace platform {
class Container;
class Texture;
} // namespace platform

namespace game {

class BossVO;
struct BossRewardVO;
struct DialogLine;

/// Questions about a boss, answered before the dispatch returns, and the player's progress past one.
struct BossEvent : BasicEvent {
    static constexpr EventType<Callback<>> LOAD_BOSS_ATF{"BossEvent.loadBossAtf"};
    /// The boss, who gets its record, and whether that has a drawing and a portrait.
    static constexpr EventType<int, Callback<Ref<BossVO>>, bool, bool> GET_BOSS_INFOS{"BossEvent.getBossInfos"};
    static constexpr EventType<int, Callback<Ref<Texture>>> GET_BOSS_PORTRAIT{"BossEvent.getBossPortrait"};
    static constexpr EventType<int, Callback<Ref<Container>>> GET_BOSS_DISPLAY{"BossEvent.getBossDisplay"};
    static constexpr EventType<int, Callback<BossRewardVO>> GET_BOSS_REWARD{"BossEvent.getBossReward"};
    /// The dialog's kind and the line's number, such as "BEFORE_1", and who gets the line.
    static constexpr EventType<std::string, Callback<DialogLine>> GET_BOSS_DIALOG{"BossEvent.getBossDialog"};
    /// Whether a tutorial step is running.
    static constexpr EventType<bool> BOSS_DIALOG_FINISH{"BossEvent.bossDialogFinish"};
    static constexpr EventType<Callback<int>> GET_CURRENT_BOSS{"BossEvent.getCurrentBoss"};
    static constexpr EventType<> GIVE_BOSS_CARD{"BossEvent.giveBossCard"};
    /// The boss just beaten.
    static constexpr EventType<int> SET_NEXT_BOSS{"BossEvent.setNextBoss"};

    static void map(CommandMap& commandMap);
};

} // namespace game
