/*
 * Searches the list of trades by card or by player. Status and removal both rest on the same
 * first-match search, so they concern the same trade when a player has several.
 */
#include "plugins/application/model/ModelSwaps.h"

#include <algorithm>

namespace game {

Swaps ModelSwaps::getSwapWith(std::string_view uid) const {
    Swaps holding;
    std::ranges::copy_if(swaps, std::back_inserter(holding),
                         [&](const Ref<Swap>& swap) { return swap->containsCard(uid); });
    return holding;
}

int ModelSwaps::hasSwapStatus(int auid) const {
    const Ref<Swap> swap = getSwap(auid);
    if (!swap)
        return 0;
    // For a trade sent by 7 to 12, asking about 7 gives RECEIVED and asking about 12 gives
    // WAITING.
    return swap->sender->auid == auid ? Swap::RECEIVED : Swap::WAITING;
}

Ref<Swap> ModelSwaps::getSwap(int auid) const {
    const auto found = std::ranges::find_if(
        swaps, [&](const Ref<Swap>& swap) { return swap->sender->auid == auid || swap->receiver->auid == auid; });
    return found == swaps.end() ? nullptr : *found;
}

void ModelSwaps::removeSwap(int auid) {
    // The local Ref keeps the trade alive while its entry is erased.
    if (const Ref<Swap> swap = getSwap(auid))
        std::erase(swaps, swap);
}

} // namespace game
