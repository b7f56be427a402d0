#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "platform/display/Container.h"
#include "plugins/application/model/vo/BonusVo.h"

namespace game {

class ShopBonusPopup;

/// Before a duel, from the boss that unlocks bonuses on, offers them for sale; the duel goes on when the offer closes.
class ShowBonusPopup : public SimpleCommand {
public:
    void execute(const Ref<Container>& container, const Callback<>& next);

private:
    void onBonuses(const Bonuses& bonuses, const Ref<MyUserVo>& player);
    void onUpdated(const Bonuses& bonuses);
    void buy(const Ref<BonusVo>& bonus);
    void help(const Ref<BonusVo>& bonus);
    void onClosed();

    Ref<Container> _container;
    Callback<> _next;
    Ref<ShopBonusPopup> _popup;
};

} // namespace game
