/*
 * Turns the player's progress into achievement percentages and submits them to
 * `GameCenterManager`. The figures come from the player record, from a list of cards, or from an
 * upgrade counter kept in encrypted storage. `submitProgress` reports one measure against several
 * thresholds, while chapters are submitted only when complete. Nothing here remembers what was
 * sent, so a repeated check submits its goals again.
 */
#include "plugins/application/managers/gameCenter/ManagerWhiskoraGC.h"

#include "fw/Consts.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "utils/manager/gameCenter/GameCenterManager.h"

#include <set>

namespace game {
namespace {

constexpr int COMPLETE = 100;
constexpr std::string_view UPGRADES_KEY = "achievementLabUpgrades";

struct Goal {
    const char* identifier;
    int threshold;
};

/// The division comes first and the result is cut, so 29 of 100 gives 28.
int percentOf(int measure, int threshold) {
    // The cast matters: 10 of 20 in whole numbers would divide to 0, where this gives 50.
    return measure >= threshold ? COMPLETE : static_cast<int>(static_cast<double>(measure) / threshold * COMPLETE);
}

void submitProgress(int measure, std::initializer_list<Goal> goals) {
    // Every goal is submitted, reached or not: a measure of 50 against 20, 100 and 200 gives 100,
    // 50 and 25.
    for (const Goal& goal : goals)
        GameCenterManager::getInstance().submitAchievement(goal.identifier, percentOf(measure, goal.threshold));
}

void countUpgrades(int added) {
    EncryptedStorage& store = EncryptedStorage::getInstance();
    // Without initialized storage there is no count to go by, so nothing is submitted either.
    if (!store.isInitialized)
        return;
    const int count = store.getData(UPGRADES_KEY).toInt() + added;
    // A plain check adds 0 and writes only if the key does not exist yet; an upgrade always
    // writes.
    if (added != 0 || !store.dataExist(UPGRADES_KEY))
        store.addData(UPGRADES_KEY, count);
    ManagerWhiskoraGC::checkAchievementLabUpgrades(count);
}

} // namespace

void ManagerWhiskoraGC::initialize() {
    GameCenterManager::debug = Consts::DEBUG;
    GameCenterManager::getInstance().initialize(false);
}

void ManagerWhiskoraGC::checkAchievementsIntoUser(const Ref<MyUserVo>& myUser, bool checkLocalStorage) {
    if (!myUser)
        return;
    checkAchievementColllection(myUser->cards);
    checkAchievementChapter(myUser->map);
    // Boss duels are taken out of the victories: 30 victories at boss 6 leave 30 - 5 = 25 for the
    // multiplayer goals.
    const int bossesBeaten = myUser->currentBoss - 1;
    checkAchievementWinMulti(myUser->victories - bossesBeaten);
    if (checkLocalStorage)
        checkAchievementsIntoStorage();
}

void ManagerWhiskoraGC::checkAchievementsIntoCards(const Cards& cards) {
    // The set counts distinct `cid`s, so cards with 4, 4 and 9 count as 2. A list without cards
    // submits nothing.
    std::set<int> cids;
    for (const Ref<Card>& card : cards)
        if (card)
            cids.insert(card->cid);
    if (!cids.empty())
        checkAchievementLibrary(static_cast<int>(cids.size()));
}

void ManagerWhiskoraGC::checkAchievementsIntoStorage() {
    countUpgrades(0);
}

void ManagerWhiskoraGC::incrementeAchievementLabUpgrade() {
    countUpgrades(1);
}

void ManagerWhiskoraGC::checkAchievementColllection(int nRats) {
    submitProgress(
        nRats, {{ACHIEVEMENT_COLLECTION_20, 20}, {ACHIEVEMENT_COLLECTION_100, 100}, {ACHIEVEMENT_COLLECTION_200, 200}});
}

void ManagerWhiskoraGC::checkAchievementLibrary(int nRats) {
    submitProgress(nRats, {{ACHIEVEMENT_LIBRARY_20, 20}, {ACHIEVEMENT_LIBRARY_80, 80}, {ACHIEVEMENT_LIBRARY_160, 160}});
}

void ManagerWhiskoraGC::checkAchievementChapter(int map) {
    constexpr Goal CHAPTERS[] = {
        {ACHIEVEMENT_CHAPTER_1, 1}, {ACHIEVEMENT_CHAPTER_2, 2}, {ACHIEVEMENT_CHAPTER_3, 3}, {ACHIEVEMENT_CHAPTER_4, 4}};
    // A chapter is complete once the map is past it: on map 3, chapters 1 and 2 are submitted and
    // 3 is not.
    for (const Goal& chapter : CHAPTERS)
        if (map > chapter.threshold)
            GameCenterManager::getInstance().submitAchievement(chapter.identifier, COMPLETE);
}

void ManagerWhiskoraGC::checkAchievementWinMulti(int nWin) {
    submitProgress(nWin, {{ACHIEVEMENT_WIN_MULTI_10, 10},
                          {ACHIEVEMENT_WIN_MULTI_100, 100},
                          {ACHIEVEMENT_WIN_MULTI_500, 500},
                          {ACHIEVEMENT_WIN_MULTI_2500, 2500}});
}

void ManagerWhiskoraGC::checkAchievementLabUpgrades(int nUpgrades) {
    // 25 upgrades give 100, 50, 12 and 5, the third cut from 12.5.
    submitProgress(nUpgrades, {{ACHIEVEMENT_LAB_UPGRADES_10, 10},
                               {ACHIEVEMENT_LAB_UPGRADES_50, 50},
                               {ACHIEVEMENT_LAB_UPGRADES_200, 200},
                               {ACHIEVEMENT_LAB_UPGRADES_500, 500}});
}

} // namespace game
