// The campaign's progress as the game reports it, and the card that a beaten boss pays.
#include "server/gateway/calls/Features.h"

#include <algorithm>

namespace server {
namespace {

/// The only moves that the game makes by itself: the tutorial's two scripted duels, and the scene after the finale's
/// duel, which moves on whatever its result. Every other boss is passed by winning on the duel server.
struct ScriptedStep {
    int from;
    int to;
    /// Whether the boss left behind pays its card, as a won duel would have.
    bool paysReward;
};

constexpr std::array SCRIPTED_STEPS{
    ScriptedStep{.from = 1, .to = 2, .paysReward = false},
    ScriptedStep{.from = 2, .to = 3, .paysReward = true},
    ScriptedStep{.from = 38, .to = 39, .paysReward = false},
};

const ScriptedStep* scriptedStep(int from, int to) {
    const auto found = std::ranges::find_if(
        SCRIPTED_STEPS, [&](const ScriptedStep& step) { return step.from == from && step.to == to; });
    return found == SCRIPTED_STEPS.end() ? nullptr : &*found;
}

/// Arguments: the boss, and its zone, which the server knows better and leaves as it is.
/// Asking again for the boss already reached changes nothing and succeeds.
Value setCurrentBoss(Call& call) {
    const int boss = call.integer(0);
    call.integer(1);
    Account& player = call.player();
    if (player.currentBoss == boss)
        return true;
    const ScriptedStep* step = scriptedStep(player.currentBoss, boss);
    if (!step)
        return false;
    if (step->paysReward) {
        if (const Boss* left = call.catalogue().campaign.boss(step->from); left && left->rewardCard != 0)
            player.grantCard(left->rewardCard);
    }
    player.currentBoss = boss;
    // The game reckons its wins against players as the victories beyond the bosses left behind.
    ++player.victories;
    return true;
}

/// The duel server records the card of each won boss duel; this hands it over, once.
Value giveBossCard(Call& call) {
    return call.player().claimBossReward();
}

} // namespace

void addBossCalls(CallTable& table) {
    table.add("setCurrentBoss", setCurrentBoss);
    table.add("giveBossCard", giveBossCard);
}

} // namespace server
