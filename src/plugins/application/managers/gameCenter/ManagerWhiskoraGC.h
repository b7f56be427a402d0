#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// The game's achievements: it turns the player's numbers into percentages and hands them to the game service.
class ManagerWhiskoraGC {
public:
    static constexpr const char* ACHIEVEMENT_COLLECTION_20 = "whiskora_collection_1";
    static constexpr const char* ACHIEVEMENT_COLLECTION_100 = "whiskora_collection_2";
    static constexpr const char* ACHIEVEMENT_COLLECTION_200 = "whiskora_collection_3";
    static constexpr const char* ACHIEVEMENT_LIBRARY_20 = "whiskora_library_1";
    static constexpr const char* ACHIEVEMENT_LIBRARY_80 = "whiskora_library_2";
    static constexpr const char* ACHIEVEMENT_LIBRARY_160 = "whiskora_library_3";
    static constexpr const char* ACHIEVEMENT_CHAPTER_1 = "whiskora_chapter_1";
    static constexpr const char* ACHIEVEMENT_CHAPTER_2 = "whiskora_chapter_2";
    static constexpr const char* ACHIEVEMENT_CHAPTER_3 = "whiskora_chapter_3";
    static constexpr const char* ACHIEVEMENT_CHAPTER_4 = "whiskora_chapter_4";
    static constexpr const char* ACHIEVEMENT_WIN_MULTI_10 = "whiskora_win_multi_1";
    static constexpr const char* ACHIEVEMENT_WIN_MULTI_100 = "whiskora_win_multi_2";
    static constexpr const char* ACHIEVEMENT_WIN_MULTI_500 = "whiskora_win_multi_3";
    static constexpr const char* ACHIEVEMENT_WIN_MULTI_2500 = "whiskora_win_multi_4";
    static constexpr const char* ACHIEVEMENT_LAB_UPGRADES_10 = "whiskora_lab_upgrades_1";
    static constexpr const char* ACHIEVEMENT_LAB_UPGRADES_50 = "whiskora_lab_upgrades_2";
    static constexpr const char* ACHIEVEMENT_LAB_UPGRADES_200 = "whiskora_lab_upgrades_3";
    static constexpr const char* ACHIEVEMENT_LAB_UPGRADES_500 = "whiskora_lab_upgrades_4";

    /// Signs nobody in: the first submission does.
    static void initialize();

    /// Collection, chapters and multiplayer wins, then what the device has counted.
    static void checkAchievementsIntoUser(const Ref<MyUserVo>& myUser, bool checkLocalStorage = true);
    static void checkAchievementsIntoCards(const Cards& cards);
    /// These two do nothing while no account's store is open.
    static void checkAchievementsIntoStorage();
    static void incrementeAchievementLabUpgrade();

    static void checkAchievementColllection(int nRats);
    static void checkAchievementLibrary(int nRats);
    static void checkAchievementChapter(int map);
    static void checkAchievementWinMulti(int nWin);
    static void checkAchievementLabUpgrades(int nUpgrades);
};

} // namespace game
