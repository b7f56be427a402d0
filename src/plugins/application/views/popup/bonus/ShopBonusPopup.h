#pragma once

#include "plugins/application/model/vo/BonusVo.h"
#include "utils/popup/Popup.h"

#include <array>

namespace game {

class ShopBonusItem;

/// The bonuses on sale before a duel, in the order in which they unlock. Play goes on to the duel.
class ShopBonusPopup : public Popup {
public:
    static constexpr const char* ID = "shopBonusPopup";
    static constexpr EventType<Ref<BonusVo>> BUY_BONUS{"ShopBonusPopup.buyBonus"};
    static constexpr EventType<Ref<BonusVo>> HELP_BONUS{"ShopBonusPopup.helpBonus"};

    /// The current boss is not read.
    ShopBonusPopup(Ref<Container> owner, Ref<Container> dpo, Bonuses bonuses, int currentBoss = 0);

    /// Shows the new stock of every unlocked bonus.
    void updateBonuses(const Bonuses& bonuses);

protected:
    void _buildUI() override;

private:
    void onBuy(const Ref<BonusVo>& bonus) { callEvent(BUY_BONUS, bonus); }
    void onHelp(const Ref<BonusVo>& bonus) { callEvent(HELP_BONUS, bonus); }

    Bonuses _bonuses;
    std::array<Ref<ShopBonusItem>, 4> _items;
};

/// One bonus: its picture and stock, with buy and help buttons, or the boss that unlocks it.
class ShopBonusItem : public BasicStUI {
public:
    ShopBonusItem(Ref<Node> dpo, Ref<BonusVo> bonus);

    void updateStock(int stock);

protected:
    void _buildUI() override;

private:
    void showLocked();
    void showUnlocked();
    void onBuy() { callEvent(ShopBonusPopup::BUY_BONUS, _bonus); }
    void onHelp() { callEvent(ShopBonusPopup::HELP_BONUS, _bonus); }

    Ref<BonusVo> _bonus;
};

/// Presents one bonus: as newly unlocked, or as the help of the pre-duel shop.
class DiscoverBonusPopup : public Popup {
public:
    static constexpr const char* ID = "discoverBonusPopup";

    DiscoverBonusPopup(Ref<Container> owner, Ref<Container> dpo, std::string bonusName, bool discovered = true);

protected:
    void _buildUI() override;

private:
    std::string _name;
};

} // namespace game
