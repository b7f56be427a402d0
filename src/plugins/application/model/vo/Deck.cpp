/*
 * Weighs a deck against its rank: soft 50 plus bonus 20 under hard 60 gives 60.
 */
#include "plugins/application/model/vo/Deck.h"

#include <algorithm>

namespace game {

int Deck::power() const {
    int sum = 0;
    for (const Ref<Card>& card : cards)
        sum += card ? card->power() : 0;
    return sum;
}

int Deck::limit() const {
    return rank ? std::min(rank->soft + powerBonus, rank->hard) : 0;
}

} // namespace game
