// What a duel earns or costs a player.
#pragma once

#include "rules/Campaign.h"
#include "rules/DuelMessages.h"
#include "server/store/Account.h"

namespace server {

/// A duel's end, from one player's side.
struct Outcome {
    enum class Verdict { Won, Drawn, Lost, Abandoned };
    enum class Opponent { Stranger, Friend, Computer };

    Verdict verdict = Verdict::Drawn;
    /// Null in a ranked duel.
    const Boss* boss = nullptr;
    /// Of a ranked duel.
    Opponent opponent = Opponent::Stranger;
};

/// Changes the account, and enters the amounts and the new rank in `result`. Only the first few duels of a day against
/// people change anything: the others leave the account and `result` as they are.
void creditOutcome(Account& account, const Outcome& outcome, GameResultMessage& result);

/// Whether a duel between these two people may still pay and move their ranks today; counts it if so. Only the first
/// few of a day do, so that two accounts cannot mint currency by letting one another win.
bool countDuelBetween(Account& first, Account& second);

} // namespace server
