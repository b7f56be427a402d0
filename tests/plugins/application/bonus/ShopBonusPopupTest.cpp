/*
 * Shows the bonus popup, updates a count while it stands, then updates again after it was
 * destroyed, which must not throw.
 */
#include "plugins/application/views/popup/bonus/ShopBonusPopup.h"
#include "platform/text/TextField.h"
#include "platform/time/Loop.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/popup/PopupManager.h"
#include "utils/ui/Compose.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST_F(RunningGameTest, ABonusBoughtAfterItsPopupHasGoneChangesNothingOnScreen) {
    const Bonuses bonuses = {make<BonusVo>(1, 2, 10, 0, 7), make<BonusVo>(2, 0, 10, 0, 9)};
    for (const Ref<BonusVo>& bonus : bonuses)
        bonus->available = true;
    const auto popup = make<ShopBonusPopup>(addSprite(Display::stage()), nullptr, bonuses);
    PopupManager::getInstance().addPopup(popup);
    Loop::runFor(3);
    ASSERT_TRUE(find("shopBonusPopup.bonus1.countTxt"));

    bonuses[0]->currentValue = 3;
    popup->updateBonuses(bonuses);
    EXPECT_EQ(find<TextField>("shopBonusPopup.bonus1.countTxt")->text(), "x3");

    // As when the screen that showed it changes while the purchase is on its way.
    popup->destroy();
    bonuses[0]->currentValue = 4;
    // The test's own reference keeps the popup object alive after `destroy()`, so this call
    // reaches a valid object whose display is gone. That is the position of a purchase answer that
    // arrives late.
    EXPECT_NO_THROW(popup->updateBonuses(bonuses));
}

} // namespace
} // namespace game
