/*
 * Drives logins, lab upgrades and card lists through the game and reads back the percentages that
 * reach the local game service. A login record feeds several achievements at once, while upgrades
 * go through a counter in encrypted storage. That counter belongs to the logged-in account, so the
 * order of login, upgrade and logout matters.
 */
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/device/LocalGameService.h"
#include "platform/time/Loop.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/managers/gameCenter/ManagerWhiskoraGC.h"
#include "plugins/application/model/MyUserModel.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct Achievements : GameTest {
    // The loop is settled first so that reports still queued arrive before the reading. The
    // reference cast throws if the current service is not the local one.
    double percentOf(std::string_view identifier) {
        Loop::settle();
        return dynamic_cast<LocalGameService&>(*GameService::current()).percentOf(identifier);
    }

    // The token must be set before the event is raised, because the authUser call taken here
    // results from it.
    void logIn(const Value& record) {
        model<MyUserModel>().fbToken = "socialToken";
        raise(WhiskoraUserEvent::GET_USER_TOKEN);
        takeCall("authUser").answer(Value::list({"token", "s1", record, ""}));
    }

    static Ref<Card> cardOf(int cid) {
        const auto card = make<Card>();
        card->cid = cid;
        return card;
    }
};

TEST_F(Achievements, ALoginReportsTheCollectionTheChaptersAndTheWinsAgainstPlayers) {
    logIn(Value::record({{"auid", 7}, {"cards", 29}, {"map", 3}, {"currentBoss", 4}, {"victories", 12}}));
    // The 29 cards count as 28, hence 28 of 100 and 14 of 200. The 12 victories count as 9, which
    // fits taking off the three bosses before boss 4. Fractions are cut: 9 of 500 is 1.8 and reads
    // 1.
    const std::pair<const char*, double> expected[] = {
        {ManagerWhiskoraGC::ACHIEVEMENT_COLLECTION_20, 100}, {ManagerWhiskoraGC::ACHIEVEMENT_COLLECTION_100, 28},
        {ManagerWhiskoraGC::ACHIEVEMENT_COLLECTION_200, 14}, {ManagerWhiskoraGC::ACHIEVEMENT_CHAPTER_2, 100},
        {ManagerWhiskoraGC::ACHIEVEMENT_CHAPTER_3, 0},       {ManagerWhiskoraGC::ACHIEVEMENT_WIN_MULTI_10, 90},
        {ManagerWhiskoraGC::ACHIEVEMENT_WIN_MULTI_500, 1},   {ManagerWhiskoraGC::ACHIEVEMENT_WIN_MULTI_2500, 0},
        {ManagerWhiskoraGC::ACHIEVEMENT_LAB_UPGRADES_10, 0},
    };
    for (const auto& [identifier, percent] : expected)
        EXPECT_EQ(percentOf(identifier), percent) << identifier;
}

TEST_F(Achievements, UpgradesAreCountedPerAccountAndTheLibraryByDistinctCards) {
    logIn(Value::record({{"auid", 7}}));
    for (int upgrade = 0; upgrade < 9; ++upgrade)
        ManagerWhiskoraGC::incrementeAchievementLabUpgrade();
    EXPECT_EQ(percentOf(ManagerWhiskoraGC::ACHIEVEMENT_LAB_UPGRADES_10), 90);
    ManagerWhiskoraGC::incrementeAchievementLabUpgrade();
    EXPECT_EQ(percentOf(ManagerWhiskoraGC::ACHIEVEMENT_LAB_UPGRADES_10), 100);
    EXPECT_EQ(percentOf(ManagerWhiskoraGC::ACHIEVEMENT_LAB_UPGRADES_50), 20);

    // Card 3 counts once and the null entry is skipped, so two distinct cards of 20 give 10.
    ManagerWhiskoraGC::checkAchievementsIntoCards({cardOf(3), cardOf(3), nullptr, cardOf(3), cardOf(5)});
    EXPECT_EQ(percentOf(ManagerWhiskoraGC::ACHIEVEMENT_LIBRARY_20), 10);

    // The upgrade made between logout and login must not count for account 8, whose stored counter
    // ends at 1.
    raise(WhiskoraUserEvent::LOGOUT);
    ManagerWhiskoraGC::incrementeAchievementLabUpgrade();
    logIn(Value::record({{"auid", 8}}));
    ManagerWhiskoraGC::incrementeAchievementLabUpgrade();
    EXPECT_EQ(EncryptedStorage::getInstance().getData("achievementLabUpgrades"), 1);
}

} // namespace
} // namespace game
