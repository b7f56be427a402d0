/*
 * Shows a duel and carries moves between the player and the listeners of its events. The atlases
 * load one by one, _buildView announces READY, and drawGame then makes the board and hands that
 * addCardToHand needs. A move leaves as PLACE_CARD with touches blocked; addCardToBoard or
 * cancelAddCardToBoard answers it, and touches return when the attack animation ends or at once on
 * a cancel. Scores are stored first and reach the hud when the board reports that its animation is
 * done.
 */
#include "plugins/application/views/screen/GameScreen.h"

#include "rules/Capture.h"

#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/Bag.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "plugins/application/views/screen/ui/game/UIBoardGoal.h"
#include "plugins/application/views/screen/ui/game/UIGameHud.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"
#include "plugins/application/views/screen/ui/game/UIRatAttack.h"
#include "plugins/application/views/screen/ui/game/UITurnAnimation.h"
#include "utils/Toolkit.h"

#include <cmath>

namespace game {
namespace {

constexpr Color BACKGROUND = 0x28101E;
constexpr double SHADOW_ALPHA = 0.35;
/// Below the middle of the space under the header, as a share of that space.
constexpr double HANDS_AT = 0.56;

} // namespace

GameScreen::GameScreen() : StNavigationView(Screens::GAME) {
    useNoTransitions();
}

void GameScreen::initialize() {
    // The base class's initialize is held back until the last atlas has arrived.
    loadNextAtlas(0);
}

/// One atlas after the other, each asked for once the previous one is there.
void GameScreen::loadNextAtlas(std::size_t index) {
    // The banners of the turns cost a frame their gradients and outlined texts; the board and its first turn come in
    // one frame, so they are made while the atlases load.
    if (index == 1 && !_turn)
        _turn = own<UITurnAnimation>(make<Sprite>(), 0);
    // With three atlases the calls run through 0, 1 and 2, and the call with 3 goes on to the base
    // class.
    if (index == ATLASES.size())
        return StNavigationView::initialize();
    loadAtlas(ATLASES[index], callback([index](GameScreen& self) { self.loadNextAtlas(index + 1); }));
}

void GameScreen::_buildView() {
    _background = addQuad(this, stageRect(), BACKGROUND);
    _background->setVerticalGradient(0x422032, BACKGROUND);
    _background->setTouchable(false);
    // Still empty: it is added now to lie under all that comes later, and drawDecoration fills it
    // once the board's place is known.
    _bricks = addChild(make<QuadBatch>());
    _bricks->setTouchable(false);
    // Sent after both layers are in, so a listener that draws at once draws over them.
    callEvent(READY);
    callEvent(APP_VIEW_READY);
}

// createPlayers and drawGame both call this, so whichever comes first makes the hud and the other
// keeps it.
void GameScreen::createHud() {
    if (_hud)
        return;
    _hud = addChild(make<UIGameHud>());
}

void GameScreen::createPlayers(const Ref<MyUserVo>& player, const Ref<MyUserVo>& opponent) {
    createHud();
    _hud->initPlayers(player, opponent);
    // drawBonuses and drawGame read this number, so createPlayers has to come before them for it
    // to count. Without a player the earlier value stays.
    if (player)
        _playerBoss = player->currentBoss;
    // The picture is asked for by event and comes back through showBossPortrait, maybe later.
    if (Datas::DUEL_TYPE == Datas::GAME_TYPE_BOSS)
        callEvent(GET_BOSS_PORTRAIT, _playerBoss);
}

void GameScreen::showBossPortrait(const Ref<Texture>& portrait) {
    if (_hud)
        _hud->showBossPortrait(portrait);
}

void GameScreen::drawBonuses(const Bonuses& bonuses) {
    // A second call replaces the bag, so there are never two on the stage.
    if (_bag)
        _bag->destroy();
    _bag = addChild(make<Bag>(bonuses, _playerBoss));
    _bag->setName("Bag");
    _bag->setPosition(0, stageHeight());
    _bag->addEventListener(StBonusEvent::SELECT_BONUS, callback(&GameScreen::onSelectBonus));
    _bag->addEventListener(TouchEvent::ENDED, callback(&GameScreen::onBagTouch));
}

void GameScreen::drawGame(int side, int currentPlayerId) {
    // -1 is free play, where sendPlacement checks the turn; 0 is the guided mode, where the board
    // and the hand may force a cell and a card.
    _tutoMode = -1;
    _side = side;
    _currentPlayer = currentPlayerId;
    createHud();
    _hud->defineMe(currentPlayerId);
    // The player ids are 0 and 1, so the opponent has the other one.
    _opponent = currentPlayerId == 1 ? 0 : 1;

    _board = own<UIBoard>(addSprite(this), side, currentPlayerId, mapId);
    _board->addEvent(UIBoard::CLICK_ON_BOARD, callback(&GameScreen::onClickOnBoard));
    _board->addEvent(UIBoard::STEP_FINISHED, callback(&GameScreen::onStepShown));
    _board->addEvent(UIBoard::TURN_READY, callback(&GameScreen::onPlacementShown));
    const double top = _hud->bandHeight();
    // Centred in the space under the header: a stage 1000 high, a band of 200 and a board of 600
    // give y = 200 + 100 = 300.
    _board->move((stageWidth() - _board->width()) / 2, top + (stageHeight() - top - _board->height()) / 2);
    _board->ui->setName("UIBoard");
    if (_playerBoss <= 1)
        _board->noDegrad = true;

    drawDecoration();
    createHands();
    // The hud and the bag may be older than the board, so they are lifted over it, the bricks and
    // the hands.
    setChildIndex(_hud, numChildren() - 1);
    if (_bag)
        setChildIndex(_bag, numChildren() - 1);
    if (Datas::DUEL_TYPE == Datas::GAME_TYPE_BOSS && bossInfos)
        _goal = own<UIBoardGoal>(addSprite(this), bossInfos);
    _attack = own<UIRatAttack>(addSprite(this));
    if (!_turn)
        _turn = own<UITurnAnimation>(make<Sprite>(), 0);
    // The animation was made in a sprite without a parent and joins the stage only now.
    addChild(_turn->ui);
    _turn->setLocalIndex(currentPlayerId);
    _veil = addQuad(this, stageRect(), BLACK, 0);
    _veil->setTouchable(false);
    normalOrder();
}

/// Bricks around the board and its shadow: they mean nothing.
void GameScreen::drawDecoration() {
    const Rect board = _board->ui->bounds();
    const auto brick = makeImage("brickBack");
    const double step = brick->width();
    // A whole number of bricks, one more on each side of the board, centred on it so that both margins match.
    const int columns = static_cast<int>(std::ceil(board.width / step)) + 2;
    // A board 500 wide at x 100 with bricks 120 wide takes 5 + 2 = 7 columns, 840 in all, so the
    // first starts at 100 + (500 - 840) / 2 = -70.
    const double left = board.x + (board.width - columns * step) / 2;
    for (double y = board.y - step / 2; y < stageHeight(); y += brick->height())
        for (int column = 0; column < columns; ++column) {
            const double x = left + column * step;
            // Leaves out the bricks that the board would hide by more than half their width. With
            // a board from 100 to 600 and bricks 120 wide, that means left edges between 40 and
            // 540; a brick further out is drawn and shows at the rim.
            const bool inside = x > board.x - step / 2 && x < board.x + board.width - step / 2 && y > board.y - 1 &&
                                y < board.y + board.height - brick->height() / 2;
            if (!inside)
                _bricks->add(brick, Matrix::translation(x, y), 0.35);
        }
    _shadow = addQuad(this, {board.x + 8, board.y + 10, board.width, board.height}, BLACK, SHADOW_ALPHA);
    _shadow->setTouchable(false);
    // The shadow was added last and would cover the board; taking the board's index puts it just
    // beneath.
    setChildIndex(_shadow, childIndex(_board->ui));
}

void GameScreen::createHands() {
    _ownHand = own<UIPlayerHand>(addSprite(this), 0);
    _ownHand->ui->setName("ownHand");
    _ownHand->addEvent(UIPlayerHand::IS_ON_BOARD, callback(&GameScreen::isOnBoard));
    _ownHand->addEvent(UIPlayerHand::ADD_ON_BOARD, callback(&GameScreen::onAddOnBoard));
    _ownHand->addEvent(UIPlayerHand::MOVE_ON_BOARD, callback(&GameScreen::onMoveOnBoard));
    _ownHand->addEvent(UIPlayerHand::MOVE_OUT_BOARD, callback(&GameScreen::onMoveOutBoard));
    _ownHand->addEvent(UIPlayerHand::SELECTED_CARD, callback(&GameScreen::onSelectedCard));
    // No listeners here: the opponent's cards are played by addCardToBoard and not by touch.
    _opponentHand = own<UIPlayerHand>(addSprite(this), 1);
    _opponentHand->ui->setName("opponentHand");
}

void GameScreen::addCardToHand(int player, const Ref<Card>& card) {
    if (!_board || player < 0 || player > 1 || !card)
        return;
    const auto widget = make<UICard>(card, _currentPlayer, CardColor::GREEN);
    widget->setName("card");
    // The cells get their card size from a real card, so this comes before any card is placed.
    _board->defineCardSize(widget->face().width);
    const bool own = player == _currentPlayer;
    // The lists go by side and not by player id: 0 is the local player's even when that player has
    // id 1.
    auto& list = cardWidgets(own ? 0 : 1);
    const auto& hand = own ? _ownHand : _opponentHand;
    hand->uiContainer()->addChild(widget);
    if (!own)
        widget->revert(_opponent);
    list.push_back(widget);
    // The hand is handed over and placed only when full, because its position depends on the
    // height of the whole column.
    if (list.size() == static_cast<std::size_t>(HAND_SIZE)) {
        hand->setCards(list);
        placeHand(hand, own);
    }
}

void GameScreen::placeHand(const Ref<UIPlayerHand>& hand, bool own) {
    const Rect board = _board->ui->bounds();
    // An empty hand has no front card to measure.
    const double width = hand->cardSize() > 0 ? hand->cards().front()->face().width : 0;
    // Each hand is centred in the margin beside the board. With a stage of 1000, a board from 250
    // to 750 and cards 100 wide, the own hand is at 75 and the other at 825. The max and min keep
    // a card on the stage when the margin is narrower than it.
    const double x = own ? std::max(0.0, (board.x - width) / 2)
                         : std::min(stageWidth() - width,
                                    board.x + board.width + (stageWidth() - board.x - board.width - width) / 2);
    const double top = _hud->bandHeight();
    const double column = hand->columnHeight(hand->cards().size());
    const double y = top + HANDS_AT * (stageHeight() - top) - column / 2;
    // With a stage 1000 high, a band of 200 and a column of 600, y is 200 + 448 - 300 = 348,
    // within 200 and 400. The inner max matters when the column is taller than the space:
    // std::clamp needs its upper limit no lower than its lower one.
    hand->move(x, std::clamp(y, top, std::max(top, stageHeight() - column)));
}

std::vector<Ref<UICard>>& GameScreen::cardWidgets(int side) {
    return _cards[static_cast<std::size_t>(side)];
}

/// Among the five cards dealt to that player, placed or not.
Ref<UICard> GameScreen::findWidget(const std::string& id, int player) {
    const auto& list = cardWidgets(player == _currentPlayer ? 0 : 1);
    const auto at = std::ranges::find_if(list, [&](const auto& card) { return card->uid() == id; });
    return at == list.end() ? nullptr : *at;
}

void GameScreen::changeTurn() {
    if (!_ownHand || !_hud)
        return;
    // playerTurn must already name the new player when this is called.
    if (playerTurn == _currentPlayer)
        _ownHand->enableDrag();
    else
        _ownHand->disableDrag();
    _hud->changeTurn(playerTurn);
    if (_turn)
        _turn->displayTurn(playerTurn);
    // A new turn allows a bonus and a placement again; until then _turnSpent makes sendPlacement
    // put cards back.
    _bonusUsed = false;
    _turnSpent = false;
}

void GameScreen::isOnBoard(Point point, const Callback<bool>& answer) {
    if (!_board)
        return answer(false);
    if (_tutoMode == 0) {
        // In guided play only the forced cell accepts a card, and with no forced cell the answer
        // is no.
        const auto forced = _board->currentBoxFTU();
        return answer(forced && _board->boxRect(_board->getPosForBox(forced)).contains(point));
    }
    const bool inside = _board->ui->stageBounds().contains(point);
    // The point is turned into a cell only when it lies on the board, and a taken cell refuses the
    // card.
    answer(inside && _board->isFreeBox(_board->selectBoxByPoint(point)));
}

void GameScreen::onMoveOnBoard(const Ref<UICard>& card, Point point) {
    // A forced cell wins over the finger's position, so the sample shows where the card will
    // really go.
    const auto forced = _board->currentBoxFTU();
    _board->showSampleCard(card,
                           _tutoMode == 0 && forced ? _board->getPosForBox(forced) : _board->selectBoxByPoint(point));
}

void GameScreen::onMoveOutBoard() {
    _board->hideSampleCard();
}

void GameScreen::onAddOnBoard(const std::string& id, Point point) {
    const auto forced = _board->currentBoxFTU();
    // The same choice as in onMoveOnBoard, so the card is sent to the cell that showed the sample.
    const int cell = _tutoMode == 0 && forced ? _board->getPosForBox(forced) : _board->selectBoxByPoint(point);
    _board->hideSampleCard();
    sendPlacement(id, cell);
}

void GameScreen::onClickOnBoard() {
    // While a trap is being laid, a click picks its cell and must not place a card.
    if (_selectedBonus == BonusVo::TRAP)
        return onTrapCell();
    const auto selected = _ownHand ? _ownHand->selectedCard() : nullptr;
    const int cell = _board->selectedBox;
    // A taken cell refuses the card here, as it does a dropped one, rather than on the server.
    if (selected && _board->isFreeBox(cell)) {
        const auto forced = _board->currentBoxFTU();
        const auto forcedCard = _ownHand->currentCardFTU();
        // Only the guided mode forces a card and a cell; free play has neither.
        if (_tutoMode == 0 && ((forcedCard && selected->cid() != forcedCard->cid()) ||
                               (forced && cell != _board->getPosForBox(forced)))) {
            // A wrong card or cell ends here: nothing is sent, and the forced card is pointed out
            // if there is one.
            if (forcedCard)
                _ownHand->activeCardIdFTU(true, forcedCard->cid());
            return;
        }
        sendPlacement(selected->uid(), cell);
    }
    // Reached after a sent card and also after a click on a taken cell, so either way the next
    // move starts with no card and no cell chosen.
    if (_ownHand)
        _ownHand->setSelectedCard(nullptr);
    _board->selectedBox = -1;
}

void GameScreen::sendPlacement(const std::string& id, int cell) {
    // A finger may still hold, or the hand still mark, a card that has left the hand since: the server would refuse it.
    if (!_ownHand || !_ownHand->getCardByID(id))
        return;
    // Out of turn a card marked earlier stays in the hand: in a duel that the server judges, it would refuse the move.
    // So does a card dropped after the turn's own, before the server names the next turn.
    if (_tutoMode == -1 && (playerTurn != _currentPlayer || _turnSpent)) {
        _ownHand->replaceCard();
        return;
    }
    // Blocked before the event goes out, since a listener may answer within the call and give the
    // touches back. In the other order that answer would be undone.
    setTouchableAll(false);
    callEvent(PLACE_CARD, CardPlacement{.player = _currentPlayer, .idCard = id, .pos = cell});
}

void GameScreen::onSelectedCard(const Ref<UICard>& card) {
    if (_board)
        _board->seeDegradFeedback(card);
}

void GameScreen::addCardToBoard(bool ftu, const std::string& idCard, int position, int player) {
    if (!_board)
        return;
    Ref<UICard> card;
    // The side decides the hand that gives up the card. An id that is no longer in that hand ends
    // the call, so a repeated message places nothing twice.
    if (player == _currentPlayer) {
        card = _ownHand->getCardByID(idCard);
        if (!card)
            return;
        _board->addCard(ftu, card, position, 0);
        _ownHand->removeCard(idCard);
        // Stays set until changeTurn, which closes the gap between this card and the news of the
        // next turn.
        if (_tutoMode == -1)
            _turnSpent = true;
        hideVeil();
        _ownHand->disactiveMask();
        _opponentHand->disactiveMask();
        _board->disactiveMask();
    } else {
        card = _opponentHand->getCardByID(idCard);
        if (!card)
            return;
        _board->addCard(ftu, card, position, 1, _opponentHand->x());
        _opponentHand->removeCard(idCard);
    }
    setTouchableAll(false);
    // Listening starts before the animation, so its end cannot be missed; onAttackEnded is what
    // gives the touches back.
    _attack->addEvent(UIRatAttack::END_DISPLAY_RAT, callback(&GameScreen::onAttackEnded));
    _attack->showAnimation(card->cid(), card->element(), player == _currentPlayer);
}

void GameScreen::onAttackEnded() {
    setTouchableAll(true);
}

// The answer to a refused move: the card goes back to its place and the block set by sendPlacement
// is lifted.
void GameScreen::cancelAddCardToBoard() {
    if (_ownHand)
        _ownHand->replaceCard();
    setTouchableAll(true);
}

void GameScreen::updateBoardCard(bool ftu, const Ref<Card>& card, int slotUpdate, int slotEnemy) {
    if (_board)
        _board->updateCard(ftu, card, slotUpdate, slotEnemy);
}

void GameScreen::saveScore(int scoreP1, int scoreP2) {
    // When neither score is above zero, the opening 5 to 5 is stored: 0 and 0 become 5 and 5,
    // while 0 and 10 stay as they are.
    _scores = scoreP1 <= 0 && scoreP2 <= 0 ? std::array{5, 5} : std::array{scoreP1, scoreP2};
}

// The stored score is shown only now, so the figures change with the cards and not ahead of them,
// and before listeners hear of it.
void GameScreen::onPlacementShown() {
    _hud->updateScore(_scores[0], _scores[1]);
    callEvent(TURN_READY);
}

void GameScreen::onStepShown() {
    _hud->updateScore(_scores[0], _scores[1]);
    callEvent(STEP_FINISHED);
}

void GameScreen::showRulesPicture(bool shown) {
    if (_hud)
        _hud->showRules(shown);
}

std::vector<Rect> GameScreen::lessonKeepClear() const {
    if (!_board || !_hud)
        return {};
    // Starts from the cells of the lesson and adds the header over the full width and the own
    // hand. Before the board and the hud exist the list is empty.
    std::vector<Rect> keep = _board->lessonCells();
    keep.push_back({0, 0, stageWidth(), _hud->bandHeight()});
    if (_ownHand)
        keep.push_back(_ownHand->ui->stageBounds());
    return keep;
}

Rect GameScreen::hostCorner() const {
    if (!_hud || !_opponentHand)
        return {};
    const Rect flag = _hud->opponentFlagBounds();
    const double handTop = _opponentHand->ui->stageBounds().y;
    // With no flag measured, or no space above the opponent's hand, there is no corner to offer.
    if (flag.isEmpty() || handTop <= 0)
        return {};
    // From the flag's left edge to the right of the stage, down to the hand: a stage 1000 wide, a
    // flag at 700 and a hand at 250 give 300 by 250.
    return {flag.x, 0, stageWidth() - flag.x, handTop};
}

Rect GameScreen::playingBanner() const {
    Rect band;
    if (_turn && _turn->playing())
        band = _turn->band();
    // An empty band is replaced and not united, so its corner at zero cannot stretch the result.
    // Nothing playing gives an empty rectangle.
    if (_attack && _attack->ui->visible())
        band = band.isEmpty() ? _attack->band() : band.united(_attack->band());
    return band;
}

/// The cards on the board, and the cards left in the opponent's hand: the hand's own box still spans those that it
/// has played.
std::vector<Rect> GameScreen::cardsInSight() const {
    std::vector<Rect> cards;
    if (_board)
        for (int cell = 0; cell < static_cast<int>(_board->cards().size()); ++cell)
            if (!_board->isFreeBox(cell))
                cards.push_back(_board->boxRect(cell));
    if (_opponentHand) {
        Rect hand;
        // Only cards that still have the hand as parent count; they end up in one rectangle,
        // unlike those on the board, which get one each.
        for (const Ref<UICard>& card : _opponentHand->cards())
            if (card->visible() && card->parent() == _opponentHand->ui.get())
                hand = hand.isEmpty() ? card->stageBounds() : hand.united(card->stageBounds());
        if (!hand.isEmpty())
            cards.push_back(hand);
    }
    return cards;
}

/// The free cells, which a bubble had better not hide where it can help it: a rat may go there.
std::vector<Rect> GameScreen::freeCells() const {
    // The counterpart of cardsInSight: a cell of the board is in one list or the other, by the
    // same isFreeBox test.
    std::vector<Rect> cells;
    if (_board)
        for (int cell = 0; cell < static_cast<int>(_board->cards().size()); ++cell)
            if (_board->isFreeBox(cell))
                cells.push_back(_board->boxRect(cell));
    return cells;
}

// Looks in the local player's hand only, and gives null before there is one.
Ref<UICard> GameScreen::getCardByCID(int cid) {
    return _ownHand ? _ownHand->getCardByCID(cid) : nullptr;
}

void GameScreen::setTouchableAll(bool touchable) {
    // A switch and not a counter: a single true lifts the block, however many calls have set it.
    setTouchable(touchable);
}

} // namespace game
