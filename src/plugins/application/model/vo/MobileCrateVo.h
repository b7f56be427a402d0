#pragma once

#include "plugins/application/model/vo/ShopItemVo.h"

namespace game {

/// A promotional crate of packs and boosters.
class MobileCrateVo : public Object {
public:
    int getPriceType() const { return credit_1 <= 0 && credit_2 > 0 ? 2 : 1; }
    int getPrice() const { return credit_1 > 0 ? credit_1 : credit_2; }

    int id = 0;
    std::vector<int> boosters;
    std::vector<int> packs;
    int credit_1 = 0;
    int credit_2 = 0;
    Ref<ShopItemVo> itemBase; ///< the item shown for the crate
};

} // namespace game
