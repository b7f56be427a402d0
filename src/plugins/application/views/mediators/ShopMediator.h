#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/model/vo/ShopItemVo.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

class ShopScreen;

/// Fills the shop from the catalogue, and turns its buy buttons into purchases behind the loading overlay.
class ShopMediator : public MediatorOf<ShopScreen> {
protected:
    void onRegister() override;
    void onRemove() override;

private:
    void onReady();
    void onShown();
    void buyCards(const Ref<ShopItemVo>& item);
    void buyWeekCard();
    void buyWeekPromo();
    void share(const WhiskoraShareVO& post);
    void onItems(const ShopItems& items);
    void onWeekCard(const Ref<Card>& card, int price);
    void onCardsBought(const std::optional<Cards>& cards, const std::string& origin);
    void onWeekCardBought(bool bought);
};

} // namespace game
