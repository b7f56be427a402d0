/*
 * Lays out the header band: backgrounds as wide as the stage, the rules picture in the middle, a
 * score on either side of it and a player flag near each edge. setUp only creates the images;
 * their sizes and places wait for onAddedToStage, which reads the stage's width. The flags are
 * held by side in _own and _opponent and by player index in _byIndex, which fillIndex fills once
 * both initPlayers and defineMe have run, in either order.
 */
#include "plugins/application/views/screen/ui/game/UIGameHud.h"

#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr Color OWN_SCORE = 0x10E215;
constexpr Color OPPONENT_SCORE = 0xEC008C;
constexpr double MARGIN = 0.02;

TextStyle scoreStyle(Color color) {
    return {.font = "Feast", .size = 35, .color = color, .align = HAlign::Center};
}

} // namespace

void UIGameHud::setUp() {
    SpriteRemovable::setUp();
    _backColor = addImage(this, "backColorHeaderGame");
    _back = addImage(this, "backHeaderGame");
    _rules = addImage(this, "shifumiRules");
    for (const auto& image : {_backColor, _back, _rules})
        image->setTouchable(false);
    addEventListener(NodeEvent::ADDED_TO_STAGE, callback(&UIGameHud::onAddedToStage));
}

void UIGameHud::onAddedToStage() {
    _backColor->setWidth(stageWidth());
    _back->setWidth(stageWidth());
    _rules->setPosition((stageWidth() - _rules->width()) / 2, (_back->height() - _rules->height()) / 2);
    // The scores hang on the rules picture, which has just moved. Before initPlayers has made
    // them, the call does nothing.
    placeScores();
}

double UIGameHud::bandHeight() const {
    return _back->height();
}

// Gives an empty rectangle while there is no opponent or no flag image.
Rect UIGameHud::opponentFlagBounds() const {
    return _opponent && _opponent->flagImg() ? _opponent->flagImg()->stageBounds() : Rect{};
}

void UIGameHud::showRules(bool shown) {
    _rules->setVisible(shown);
}

void UIGameHud::initPlayers(const Ref<MyUserVo>& player, const Ref<MyUserVo>& opponent) {
    // A repeated call replaces the flags but keeps the score texts, which updateScore puts back to
    // 5.
    for (auto* flag : {&_own, &_opponent})
        if (*flag)
            (*flag)->destroy();
    _own = addChild(make<UIPlayerHud>(player, UIPlayerHud::GREEN, UIPlayerHud::GAME_MODE));
    _own->setPosition(MARGIN * stageWidth(), 0);
    _opponent = addChild(make<UIPlayerHud>(opponent, UIPlayerHud::PINK, UIPlayerHud::GAME_MODE));
    if (Datas::DUEL_TYPE != Datas::GAME_TYPE_BOSS)
        _opponent->showOppPicture();
    // On a stage 1000 wide, a flag of 200 goes to 980 - 200 = 780, leaving a margin of 20.
    _opponent->setPosition((1 - MARGIN) * stageWidth() - _opponent->width(), 0);
    if (!_ownScore) {
        _ownScore = addText(this, "5", scoreStyle(OWN_SCORE));
        _opponentScore = addText(this, "5", scoreStyle(OPPONENT_SCORE));
    }
    updateScore(5, 5);
    // On a repeated call this also makes _byIndex drop the flags destroyed above.
    fillIndex();
    _own->showUserPicture();
}

void UIGameHud::defineMe(int localIndex) {
    _localIndex = localIndex;
    fillIndex();
}

// With a local index of 1, slot 1 gets the own flag and slot 0 the opponent's. Until both the
// index and the flags are known, the slots stay as they are.
void UIGameHud::fillIndex() {
    if (_localIndex < 0 || _localIndex > 1 || !_own)
        return;
    _byIndex[static_cast<std::size_t>(_localIndex)] = _own;
    _byIndex[static_cast<std::size_t>(1 - _localIndex)] = _opponent;
}

void UIGameHud::changeTurn(int index) {
    // Both slots are filled together, so testing the first one covers the second.
    if (index < 0 || index > 1 || !_byIndex[0])
        return;
    _byIndex[static_cast<std::size_t>(1 - index)]->disactive();
    _byIndex[static_cast<std::size_t>(index)]->active();
}

void UIGameHud::updateScore(int own, int other) {
    if (!_ownScore)
        return;
    redrawText(*_ownScore, std::to_string(own), scoreStyle(OWN_SCORE));
    redrawText(*_opponentScore, std::to_string(other), scoreStyle(OPPONENT_SCORE));
    placeScores();
}

void UIGameHud::placeScores() {
    if (!_ownScore)
        return;
    // The own score is aligned by its right edge, so it has to be placed again when its width
    // changes. With the stage 1000 wide, the rules from 400 to 600 and a score 30 wide, it goes to
    // 400 - 20 - 30 = 350 and the opponent's to 620.
    const double gap = MARGIN * stageWidth();
    const double middle = _back->height() / 2;
    _ownScore->setPosition(_rules->x() - gap - _ownScore->width(), middle - _ownScore->height() / 2);
    _opponentScore->setPosition(_rules->x() + _rules->width() + gap, middle - _opponentScore->height() / 2);
}

void UIGameHud::showBossPortrait(const Ref<Texture>& portrait) {
    if (_opponent)
        _opponent->showBossPortrait(portrait);
}

} // namespace game
