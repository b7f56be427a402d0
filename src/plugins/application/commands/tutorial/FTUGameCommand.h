#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/model/vo/DuelRecords.h"

namespace platform {
class Xml;
}

namespace game {

class ModelGame;

/// Plays the tutorial's duels on the device: it deals the scripted hands, makes the scripted and the opponent's
/// moves, decides captures as the duel server would, and makes up the result that the end screens read. The board
/// reports each move it has shown as "stepFinished", which plays the next step.
class FTUGameCommand : public SimpleCommand {
public:
    void init(const Xml& code);
    void next(const Xml& code);
    void placeCard(const CardPlacement& placement);

private:
    void setUpDuel(const Xml& code, bool bossDuel);
    void dealHand(const Xml& cards, int player, int coefficient);
    void dealDeck();
    Cards firstDeck() const;
    void launch(const Xml& code);
    void startGame();
    void play(const Xml& code);
    void finish(const Xml& code);
    void freePlay(const Xml& code);
    void endDuel(const Xml& code, std::string_view type);

    void setTurn(int player, bool withName = false);
    void forcePlacement(int cid, int player, int cell);
    void opponentMove();
    void checkCaptures(const Ref<Card>& card, int player, int cell);
    void place(const Ref<Card>& card, int player, int cell, double delay);
    void applyChange(const Xml& change);
    void advance();

    ModelGame& game() const;
};

} // namespace game
