/*
 * Raises GET_BONUSES and checks the SEND_BONUSES answer: which bonuses are marked available, and
 * that the player sent along is the model's own object.
 */
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

TEST_F(GameTest, TheBonusesOfferedAreThoseThatTheMapHasUnlocked) {
    model<ModelData>().bonuses = {make<BonusVo>(1, 2, 10, 0, 7), make<BonusVo>(2, 0, 10, 0, 9),
                                  make<BonusVo>(3, 1, 0, 2, 12), make<BonusVo>(4, 0, 0, 2, 20)};
    // The last number of each bonus is compared with this one, and equality is enough: against 9,
    // the bonuses at 7 and 9 are available while those at 12 and 20 are not. Locked bonuses are
    // still sent, merely marked as unavailable.
    model<MyUserModel>().myUser->currentBoss = 9;
    std::vector<bool> available;
    Ref<MyUserVo> answeredFor;
    context->eventDispatcher().addEventListener(BonusEvent::SEND_BONUSES,
                                                [&](const Bonuses& bonuses, const Ref<MyUserVo>& player) {
                                                    for (const Ref<BonusVo>& bonus : bonuses)
                                                        available.push_back(bonus->available);
                                                    answeredFor = player;
                                                });
    raise(BonusEvent::GET_BONUSES);
    EXPECT_THAT(available, ElementsAre(true, true, false, false));
    EXPECT_EQ(answeredFor, model<MyUserModel>().myUser);
}

} // namespace
} // namespace game
