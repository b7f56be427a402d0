#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/Swap.h"

namespace game {

/// The trades that wait for an answer, as the last load gave them.
class ModelSwaps : public Actor {
public:
    /// The trades that hold the card on either side, in list order.
    Swaps getSwapWith(std::string_view uid) const;
    /// `Swap::RECEIVED` when that player sent the first trade held with him, `Swap::WAITING` when he received it, 0
    /// when there is none.
    int hasSwapStatus(int auid) const;
    /// The first trade held with that player, or null.
    Ref<Swap> getSwap(int auid) const;
    /// Forgets the first trade held with that player.
    void removeSwap(int auid);

    Swaps swaps;
};

} // namespace game
