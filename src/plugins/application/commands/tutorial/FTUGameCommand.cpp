/*
 * Runs the scripted duels on the device, driven by XML steps whose `type` attribute picks the
 * branch in `init` or `next`. Both work on the shared `ModelGame`, which holds the hands, the turn
 * and the board, and tell the screens about changes through events. A duel has to be set up before
 * a move is played, because moves find their cards by the ids given at dealing. Scripted steps
 * bring their captures ready-made in a `change` element, while free moves work them out in
 * `checkCaptures` and then go through `place`.
 */
#include "plugins/application/commands/tutorial/FTUGameCommand.h"

#include "fw/tools/time/DelayedCall.h"
#include "platform/data/Xml.h"
#include "platform/device/Device.h"
#include "platform/time/Random.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/model/CardUtils.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Datas.h"

#include <ranges>

namespace game {
namespace {

// These two are also the last digit of the hand ids and the index into `tabPlayers()`. They must
// stay one digit long, because `place` cuts off exactly one character.
constexpr int PLAYER = 0;
constexpr int OPPONENT = 1;
constexpr int GUIDED = 0;
constexpr int FREE = 1;
constexpr int BOSS_AFTER_FIRST_DUEL = 2;
constexpr int MAP_AFTER_FIRST_DUEL = 1;
/// The board's own delays are enough for the player's cards; the opponent seems to think for a moment.
constexpr double OPPONENT_MIN_DELAY = 1;

// Both hands may hold the same card, so the player's digit keeps their ids apart: card 12 becomes
// "120" for the player and "121" for the opponent.
std::string handId(const std::string& id, int player) {
    return id + std::to_string(player);
}

Ref<MyUserVo> opponentOf(const Xml& code, bool bossDuel) {
    const Xml element = code.child("opponent");
    const auto opponent = make<MyUserVo>();
    opponent->auid = 0;
    opponent->firstname = element.child("firstname").text();
    opponent->lastname = element.child("lastname").text();
    opponent->picture = element.child("picture").text();
    if (bossDuel)
        opponent->picture += "?version=" + Device::applicationVersion();
    opponent->rank = element.child("rank").intText();
    opponent->gameFriend = 0;
    return opponent;
}

// Sides are matched by position. A side with no `v` or `e` element gets 0, and elements beyond the
// last side are ignored.
SideList sidesOf(const Xml& card) {
    SideNumbers values{};
    SideNumbers elements{};
    const std::vector<Xml> valueElements = card.child("values").children("v");
    const std::vector<Xml> elementElements = card.child("elements").children("e");
    for (std::size_t side = 0; side < values.size(); ++side) {
        values[side] = side < valueElements.size() ? valueElements[side].intText() : 0;
        elements[side] = side < elementElements.size() ? elementElements[side].intText() : 0;
    }
    return makeSideList(values, elements);
}

} // namespace

ModelGame& FTUGameCommand::game() const {
    return inject<ModelGame>();
}

void FTUGameCommand::init(const Xml& code) {
    const std::string type = code.attribute("type");
    if (type == "game1_initCard") {
        setUpDuel(code, false);
        dispatch(RoomEvent::ROOM_READY);
        // The first duel moves the script on by itself once the room is announced; the boss duel's
        // set-up leaves both to others.
        advance();
    } else if (type == "game2_initCard") {
        Datas::DUEL_TYPE = Datas::GAME_TYPE_BOSS;
        setUpDuel(code, true);
    } else if (type == "game1_launchGame") {
        launch(code);
    } else if (type == "game1_startGame") {
        startGame();
    } else if (type == "game1_play") {
        play(code);
    } else if (type == "game1_finish") {
        finish(code);
    }
}

void FTUGameCommand::next(const Xml& code) {
    const std::string type = code.attribute("type");
    // A type that matches no branch does nothing, here as in `init`.
    if (type == "game2_next")
        freePlay(code);
    else if (type == "end_game" || type == "endGame2" || type == "endGame3")
        endDuel(code, type);
    else if (type == "end_game_only")
        game().endGame();
}

void FTUGameCommand::setUpDuel(const Xml& code, bool bossDuel) {
    ModelGame& model = game();
    // The model is reset before the players are added, and the players are added before the cards
    // are dealt to them.
    model.initGame(PLAYERS);
    model.addPlayer(inject<MyUserModel>().myUser, PLAYER, true);
    model.addPlayer(opponentOf(code, bossDuel), OPPONENT);
    model.vsType = ModelGame::VS_FTU;
    const Xml playerCards = code.child("playerCards");
    // A boss duel with no scripted cards is played with the player's own deck. A first duel
    // without them would leave the player's hand empty.
    if (!bossDuel || !playerCards.children("card").empty())
        dealHand(playerCards, PLAYER, 1);
    else
        dealDeck();
    const Xml coefficient = code.child("coefOppCards");
    // The coefficient strengthens the opponent's cards alone; a script without the element leaves
    // them at 1.
    dealHand(code.child("opponentCards"), OPPONENT, coefficient ? coefficient.intText(1) : 1);
}

void FTUGameCommand::dealHand(const Xml& cards, int player, int coefficient) {
    const CardDefinitions& definitions = inject<ModelData>().cards;
    for (const Xml& element : cards.children("card")) {
        // A card number without a definition is skipped, so the hand comes out one card shorter.
        const Ref<Card> definition = definitions.find(element.intText());
        if (!definition)
            continue;
        // The id and the multiplier belong to this duel, so they are set on a copy and the shared
        // definitions stay as loaded.
        const Ref<Card> card = definition->clone();
        card->id = handId(std::to_string(definition->cid), player);
        card->setMultiply(coefficient);
        game().addCardToPlayer(card, player);
    }
}

/// The first deck as loaded, or else as the player record names its cards.
Cards FTUGameCommand::firstDeck() const {
    const MyUserModel& user = inject<MyUserModel>();
    if (user.decks && !user.decks->empty() && !user.decks->front()->cards.empty())
        return user.decks->front()->cards;
    Cards cards;
    // Cards that the collection doesn't hold are left out rather than dealt as null.
    for (const Value& uid : user.myUser->decks.at(0)["cards"].items())
        if (const Ref<Card> card = user.getCardById(uid.toText()))
            cards.push_back(card);
    return cards;
}

void FTUGameCommand::dealDeck() {
    // A longer deck is cut after its first `HAND_SIZE` cards; a shorter one is dealt as it is.
    for (const Ref<Card>& owned : firstDeck() | std::views::take(HAND_SIZE)) {
        const Ref<Card> card = owned->clone();
        // The base here is the owned card's own id, not its `cid`. The digit is still appended,
        // since `place` strips the last character of whichever card it gets.
        card->id = handId(owned->id, PLAYER);
        game().addCardToPlayer(card, PLAYER);
    }
}

void FTUGameCommand::launch(const Xml& code) {
    dispatch(TutorialEvent::GAME_FTU, GUIDED);
    setTurn(code.child("player").intText(), true);
}

void FTUGameCommand::startGame() {
    ModelGame& model = game();
    model.initializeBoard(BOARD_SIDE);
    const auto& hands = model.tabHands();
    // The event carries its own lists of the hands, so cards leaving the model's lists later don't
    // alter them; the cards themselves are shared.
    dispatch(GameLBEvent::GAME_START,
             GameStart{BOARD_SIDE, model.currentIdPlayer(), std::vector<Cards>(hands.begin(), hands.end()), true});
    dispatch(TutorialEvent::GAME_FTU, GUIDED);
}

void FTUGameCommand::play(const Xml& code) {
    // The turn is changed first because the branch below reads it. A step without `player` goes on
    // with the turn as it stands.
    if (const Xml player = code.child("player"))
        setTurn(player.intText());
    const Xml change = code.child("change");
    // In the player's turn a step either applies a change or forces a placement. In the opponent's
    // turn it can do both, and the change comes first.
    if (game().playerTurn == PLAYER) {
        if (change)
            applyChange(change);
        else
            forcePlacement(code.child("card").intText(), PLAYER, code.child("box").intText());
        return;
    }
    if (change)
        applyChange(change);
    // The script names the card without its digit, so "34" is looked up as "341".
    const Ref<Card> card = game().getCardFromPlayer(handId(code.child("card").text(), OPPONENT), OPPONENT);
    if (card)
        place(card, OPPONENT, code.child("box").intText(), OPPONENT_MIN_DELAY);
}

void FTUGameCommand::finish(const Xml& code) {
    if (const Xml player = code.child("player"))
        setTurn(player.intText());
    // In the opponent's turn this step does no more than set the turn.
    if (game().playerTurn == PLAYER)
        forcePlacement(code.child("card").intText(), PLAYER, code.child("box").intText());
}

void FTUGameCommand::freePlay(const Xml& code) {
    if (code.child("modeTuto"))
        dispatch(TutorialEvent::GAME_FTU, FREE);
    if (const Xml player = code.child("player"))
        setTurn(player.intText());
    // When it is the player's turn nothing moves here; the duel waits for a placement to reach
    // `placeCard`.
    if (game().playerTurn == OPPONENT)
        opponentMove();
}

void FTUGameCommand::endDuel(const Xml& code, std::string_view type) {
    ModelGame& model = game();
    model.endGame();
    // One card more than `HAND_SIZE` wins, exactly `HAND_SIZE` is a draw and fewer lose. The type
    // "endGame3" is lost whatever the count.
    const int held = model.nbWinCards();
    const bool lostAnyway = type == "endGame3";
    const int winner = lostAnyway          ? OPPONENT
                       : held > HAND_SIZE  ? PLAYER
                       : held == HAND_SIZE ? GameResult::DRAW
                                           : OPPONENT;
    // A draw isn't a win, so it takes the amount from `lose` and a goal of 0.
    const bool won = winner == PLAYER;
    const Ref<MyUserVo> player = inject<MyUserModel>().myUser;
    model.winner = winner;
    model.result = GameResult{.igc1 = won ? code.child("win").intText() : code.child("lose").intText(),
                              .win = won,
                              .winner = winner,
                              .opponent = model.getOpponent(),
                              .currentRank = player->rank,
                              .player = player,
                              .goal = won ? 1 : 0,
                              .nbWinCards = held,
                              .tuto = type == "endGame2"};
    // The first duel leads back to the map: it moves the boss on and stops here, without the
    // result event or the next tutorial step.
    if (type == "end_game") {
        player->currentBoss = BOSS_AFTER_FIRST_DUEL;
        dispatch(MapEvent::SET_CURRENT_BOSS, BOSS_AFTER_FIRST_DUEL, MAP_AFTER_FIRST_DUEL, Callback<>());
        return;
    }
    dispatch(GameLBEvent::GAME_FTU);
    advance();
}

void FTUGameCommand::setTurn(int player, bool withName) {
    game().playerTurn = player;
    // A value other than `OPPONENT` falls back to the player's record, which keeps the index in
    // range, while the event still carries the number as given.
    const Ref<MyUserVo> record = game().tabPlayers().at(player == OPPONENT ? OPPONENT : PLAYER);
    dispatch(GameLBEvent::CHANGE_PLAYER_TURN, player, withName && record ? record->firstname : std::string());
}

/// Only that card may go, and only on that cell; the model takes it at once, so the drop changes nothing there.
void FTUGameCommand::forcePlacement(int cid, int player, int cell) {
    // Everything is switched off before the one card and the one cell are switched on; the other
    // way round would switch those off too.
    dispatch(TutorialEvent::DESACTIVE_CARDS, player);
    dispatch(TutorialEvent::DESACTIVE_BOXES);
    dispatch(TutorialEvent::ACTIVE_CARD, cid, player);
    dispatch(TutorialEvent::ACTIVE_BOX, cell);
    if (const Ref<Card> card = game().getCardFromPlayer(handId(std::to_string(cid), player), player))
        game().placeCard(card, cell);
}

void FTUGameCommand::placeCard(const CardPlacement& placement) {
    const Ref<Card> card = game().getCardFromPlayer(placement.idCard, placement.player);
    if (!card)
        return;
    // Captures are settled before the placement is announced, so the neighbours' updates go out
    // ahead of `CARD_ADD`. The cell is passed along because the card may not be on the board yet.
    checkCaptures(card, placement.player, placement.pos);
    place(card, placement.player, placement.pos, 0);
}

void FTUGameCommand::opponentMove() {
    ModelGame& model = game();
    const Ref<Card> card = model.getRandomCard(OPPONENT);
    const std::vector<int> free = model.getFreeBoxes();
    if (!card || free.empty())
        return;
    // The check above guarantees at least one free cell, so the random index has a valid range.
    const int cell = free[Random::shared().below(free.size())];
    checkCaptures(card, OPPONENT, cell);
    // The random part adds 0 or 1, giving a delay of 1 or 2.
    place(card, OPPONENT, cell, OPPONENT_MIN_DELAY + Random::shared().below(2));
}

void FTUGameCommand::checkCaptures(const Ref<Card>& card, int player, int cell) {
    ModelGame& model = game();
    for (const Ref<Card>& neighbour : model.getOpponentCardsAround(cell, otherPlayer(player))) {
        const int neighbourCell = model.getIndexCard(neighbour);
        // Both comparisons run for each neighbour, because a card can be degraded without being
        // captured, and either result needs an update on the board.
        const bool degraded = CardUtils::compareElements(cell, neighbourCell, *card, *neighbour);
        const bool captured = CardUtils::compareValues(cell, neighbourCell, *card, *neighbour);
        if (captured)
            model.changeHolder(neighbour, card->holder);
        // The holder has changed by now, so listeners read the new one from the card. A card laid
        // on cell 4 that degrades its neighbour sends 4 as the source; a capture alone sends -1.
        if (degraded || captured)
            dispatch(GameLBEvent::UPDATE_BOARD_CARD,
                     BoardCardUpdate{neighbour, neighbourCell, degraded ? cell : -1, true});
    }
}

void FTUGameCommand::place(const Ref<Card>& card, int player, int cell, double delay) {
    // The last character is swapped for the placing player's digit, so "120" placed by player 1 is
    // announced as "121". The card's own id doesn't change.
    const std::string id = card->id.substr(0, card->id.size() - 1) + std::to_string(player);
    // A forced placement has put it there already.
    if (game().getIndexCard(card) != cell)
        game().placeCard(card, cell);
    const CardPlacement added{player, id, cell, true};
    if (delay <= 0) {
        dispatch(GameLBEvent::CARD_ADD, added);
        return;
    }
    // The model already holds the card while the board still waits. The placement is captured by
    // value because the local is gone when the call runs.
    gpuDelayCall(callback([added](FTUGameCommand& self) { self.dispatch(GameLBEvent::CARD_ADD, added); }), delay);
}

void FTUGameCommand::applyChange(const Xml& change) {
    ModelGame& model = game();
    for (const Xml& element : change.children("card")) {
        const Ref<Card> card = model.getCardById(element.attribute("id"));
        // An unknown id ends the whole change: cards before it stay changed, and those after it
        // are not touched.
        if (!card)
            return;
        // Holder and sides are set before the event, which hands over the card itself. Without
        // `slotEnemy` the source is -1, as in `checkCaptures`.
        model.changeHolder(card, element.intAttribute("holder"));
        card->setTabSideCard(sidesOf(element));
        const Xml slotEnemy = element.child("slotEnemy");
        dispatch(GameLBEvent::UPDATE_BOARD_CARD,
                 BoardCardUpdate{card, model.getIndexCard(card), slotEnemy ? slotEnemy.intText(-1) : -1, true});
    }
}

void FTUGameCommand::advance() {
    // The position moves first; the 0 without the id flag then shows the step at that new
    // position.
    dispatch(TutorialEvent::NEXT_TUTORIAL);
    dispatch(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
}

} // namespace game
