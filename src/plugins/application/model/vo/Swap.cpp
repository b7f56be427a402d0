/*
 * Searches both sides of a trade for a card and writes the whole trade out as text, the sender's
 * side before the receiver's.
 */
#include "plugins/application/model/vo/Swap.h"

#include <algorithm>

namespace game {

bool Swap::containsCard(std::string_view uid) const {
    const auto holds = [&](const Ref<Card>& card) { return card->id == uid; };
    return std::ranges::any_of(senderCards, holds) || std::ranges::any_of(receiverCards, holds);
}

std::string Swap::toString() const {
    // Both players are dereferenced unchecked; they start as empty objects, and whoever replaces
    // one must not store null.
    std::string text = "sender " + std::to_string(sender->auid) + "\nreceiver " + std::to_string(receiver->auid) +
                       "\nsender cards :\n";
    for (const Ref<Card>& card : senderCards)
        text += card->toString() + "\n";
    text += "receiver cards :\n";
    for (const Ref<Card>& card : receiverCards)
        text += card->toString() + "\n";
    return text;
}

} // namespace game
