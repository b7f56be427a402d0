#pragma once

#include "plugins/application/commands/AMFCommand.h"

#include <functional>

namespace game {

/// Chooses the offer to make after a duel: the week card, a pack or a booster for the player's rank, never the same
/// kind twice in a row. It fetches what the catalogue lacks first, and remembers the offer in the shop model.
class GetEndPushCommand : public AMFCommand {
public:
    void execute(bool repeatLast);

    /// The booster that suits a rank.
    static int boosterForRank(int rank);
    /// Another kind than the last: `roll` in [0, 1) decides for a player who lacks the week card.
    static std::string nextKind(const std::string& last, bool ownsWeekCard, const std::function<double()>& roll);

private:
    void onBoosters(const Value& records);
    void onPacks(const Value& records);
    void fetchWeekCard();
    void onWeekCard(const Value& record);
    void choose();

    bool _repeatLast = false;
};

} // namespace game
