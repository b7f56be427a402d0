/*
 * Builds the closing panel of a duel against a boss and plays its entrance. The constructor
 * settles the outcome, which then chooses the wording and the buttons. _buildUI leaves the moving
 * parts off stage, transparent or scaled to nothing; show starts a chain in which one tween of
 * each stage calls the next: texts, then flags and counts, then conditions, then buttons. The
 * player's choice leaves the panel as an event, so what follows is up to the owner.
 */
#include "plugins/application/views/screen/ui/boss/UIBossDuelResult.h"

#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/model/vo/WinPost.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr Color PLAYER_COLOR = 0x10E215;
constexpr Color BOSS_COLOR = 0xEC008C;
constexpr int CARDS_IN_A_DUEL = 10;
/// More than half of the ten cards wins.
constexpr int CARDS_TO_BEAT = 5;

constexpr const char* BOARD = "bossResultBoard";
constexpr const char* TICK = "InputGood";
constexpr const char* CROSS = "InputError";
constexpr double ICON_SCALE = 1.5;

// Shares of the stage's height, and sizes of the 480 by 320 layout.
constexpr double TITLE_Y = 0.06;
constexpr double SENTENCE_Y = 0.16;
/// The board's wells frame the texts and the conditions.
constexpr double BOARD_TOP = 0.0;
constexpr double BOARD_HEIGHT = 0.85;
constexpr double VERSUS_Y = 0.45;
constexpr double SEPARATOR_Y = 0.65;
constexpr double SENTENCE_WIDTH = 175;
constexpr double SENTENCE_HEIGHT = 35;
/// Between the separator and the nearer edge of each condition.
constexpr double CONDITION_GAP = 4;
/// Of the sentence's width, on either side of the middle: the conditions' box.
constexpr double CONDITIONS_HALF_WIDTH = 0.62;
constexpr double ICON_GAP = 4;
constexpr double COUNT_GAP = 4;
constexpr double BUTTON_BOTTOM = 10;
constexpr double BUTTON_GAP = 10;

constexpr double TEXTS_SECONDS = 0.6;
constexpr double FLAG_SECONDS = 0.5;
constexpr double FLAG_TILT = 45;
constexpr double FLAG_SETTLE_DELAY = 0.5;
constexpr double FLAG_SETTLE_SECONDS = 1.5;
constexpr double VERSUS_DELAY = 0.6;
constexpr double VERSUS_SECONDS = 0.5;
constexpr double COUNT_DELAY = 0.8;
constexpr double COUNT_SECONDS = 0.4;
constexpr double CONDITION_SECONDS = 0.3;
constexpr double BUTTON_SECONDS = 0.5;

// Both strings are translation keys: the title is looked up plainly, the sentence in "story",
// where "%@" marks the place of the boss's name.
struct Wording {
    const char* title;
    const char* sentence;
    /// A win shouts in green; a goal missed in cheese yellow, a defeat in red.
    Color color;
};

/// In the order of `Outcome`.
constexpr Wording WORDINGS[] = {
    {"ENDGAME_PLAYERWIN_TITLE", "BOSS_ENDGAME_WIN_DESCRIPTION", 0x00FF00},
    {"ENDGAME_PLAYERFAILED_TITLE", "ENDGAME_PLAYERFAILED_DESCRIPTION", 0xFFC93C},
    {"ENDGAME_PLAYERLOOSE_TITLE", "BOSS_ENDGAME_DEFEAT_DESCRIPTION", 0xFF4D5E},
};

std::string countText(int cards) {
    return std::to_string(cards);
}

} // namespace

// _outcome is worked out from the member _result, as the parameter has been moved from by then.
// This relies on _result being declared before _outcome, for members are initialised in the order
// of declaration.
UIBossDuelResult::UIBossDuelResult(Ref<Node> dpo, Ref<BossVO> boss, PlayersVO players, GameResult result)
    : BasicStUI(std::move(dpo), false), _boss(std::move(boss)), _players(std::move(players)),
      _result(std::move(result)), _outcome(outcomeOf(_result)) {}

// A win settles it whatever the goal says. Without a win, a goal other than 0 gives Failed and a
// goal of 0 gives Lost.
UIBossDuelResult::Outcome UIBossDuelResult::outcomeOf(const GameResult& result) {
    if (result.win)
        return Outcome::Won;
    return result.goal != 0 ? Outcome::Failed : Outcome::Lost;
}

WhiskoraShareVO UIBossDuelResult::sharePost(const GameResult& result, const PlayersVO& players) {
    return makeWinPost(players, result.nbWinCards, players.opponentVO.get());
}

// The board is added first so that the rest is drawn over it. buildTexts has to come before
// buildFlags, which measures _versus to place the counts.
void UIBossDuelResult::_buildUI() {
    const auto board = addImage(uiContainer(), BOARD);
    board->setScale(stageHeight() * BOARD_HEIGHT / board->height());
    board->setPosition(wholeHalf(stageWidth() - board->width()), stageHeight() * BOARD_TOP);
    board->setTouchable(false);
    buildTexts();
    buildFlags();
    buildConditions();
    buildButtons();
    setVisible(false);
}

void UIBossDuelResult::buildTexts() {
    const Wording& wording = WORDINGS[static_cast<std::size_t>(_outcome)];
    const std::string name = _boss ? _boss->name : std::string();
    _title = addText(uiContainer(), GetTrad::getString(wording.title),
                     {.size = 30, .color = wording.color, .align = HAlign::Center});
    _title->setPosition(-_title->width(), stageHeight() * TITLE_Y);
    _sentence = addText(uiContainer(), replaceFirst(GetTrad::getString(wording.sentence, "story"), "%@", name),
                        {.font = "Arial",
                         .size = 9,
                         .align = HAlign::Center,
                         .multiLine = true,
                         .maxWidth = convertFactor(SENTENCE_WIDTH)});
    shrinkToFit(_sentence, convertFactor(SENTENCE_WIDTH), convertFactor(SENTENCE_HEIGHT));
    _sentence->setPosition(stageWidth(), stageHeight() * SENTENCE_Y);

    _versus = addText(uiContainer(), "VS", {.font = "Feast", .size = 50});
    _versus->alignPivot();
    _versus->setPosition(stageWidth() / 2, stageHeight() * VERSUS_Y);
}

void UIBossDuelResult::buildFlags() {
    _playerFlag = makeFlag(_playerHud, _players.userVO, UIPlayerHud::GREEN);
    _playerFlag->setName("playerFlag");
    _bossFlag = makeFlag(_bossHud, _players.opponentVO, UIPlayerHud::PINK);
    _bossFlag->setName("bossFlag");
    _playerHud->showUserPicture();
    _playerFlag->setPosition(-_playerFlag->width(), stageHeight() * VERSUS_Y);
    _bossFlag->setPosition(stageWidth() + _bossFlag->width(), stageHeight() * VERSUS_Y);

    // A negative number of cards stands for a duel without a count, and both sides show a dash.
    // Otherwise the boss has the rest of the ten: 6 cards for the player leave 4.
    const bool played = _result.nbWinCards >= 0;
    _playerCount = addText(uiContainer(), played ? countText(_result.nbWinCards) : "-",
                           {.font = "Feast", .size = 40, .color = PLAYER_COLOR});
    _bossCount = addText(uiContainer(), played ? countText(CARDS_IN_A_DUEL - _result.nbWinCards) : "-",
                         {.font = "Feast", .size = 40, .color = BOSS_COLOR});
    const double gap = convertFactor(COUNT_GAP);
    const double halfVersus = _versus->width() / 2 + gap;
    // Each count is pinned by its inner edge, so a two-digit number grows away from "VS" instead
    // of into it.
    _playerCount->alignPivot(1, 0.5);
    _playerCount->setPosition(stageWidth() / 2 - halfVersus, stageHeight() * VERSUS_Y);
    _bossCount->alignPivot(0, 0.5);
    _bossCount->setPosition(stageWidth() / 2 + halfVersus, stageHeight() * VERSUS_Y);
    _playerCount->setAlpha(0);
    _bossCount->setAlpha(0);
    // Comes last because the counts are placed by the width of _versus, which is 0 at a scale of
    // 0.
    _versus->setScale(0);
}

Ref<Sprite> UIBossDuelResult::makeFlag(Ref<UIPlayerHud>& hud, const Ref<MyUserVo>& player, const char* direction) {
    const auto holder = addSprite(uiContainer());
    hud = addAt(holder, make<UIPlayerHud>(player, direction, UIPlayerHud::BOSS_RESULT_MODE));
    // The holder slides and turns about the middle of the flag, strings included.
    const Rect whole = hud->bounds();
    // Bounds from -10 to 110 give a position of -50, so the flag spans -60 to 60 around the
    // holder's origin. This takes the hud to be at that origin when measured.
    hud->setPosition(-whole.x - whole.width / 2, -whole.y - whole.height / 2);
    holder->setTouchable(false);
    return holder;
}

void UIBossDuelResult::buildConditions() {
    const double separatorY = stageHeight() * SEPARATOR_Y;
    _separator = addAt(uiContainer(), createSpacer(convertFactor(SENTENCE_WIDTH)));
    _separator->setPosition(wholeHalf(stageWidth() - _separator->width()), separatorY);
    _separator->setAlpha(0);
    const double gap = convertFactor(CONDITION_GAP);
    // Six cards tick this line and five cross it; a duel without a count, being negative, is
    // crossed too.
    _beat = addCondition(GetTrad::getString("BOSS_VICTORYCONDITION_BEAT", "story"), _result.nbWinCards > CARDS_TO_BEAT,
                         separatorY - gap, -1);
    _objective = addCondition(_boss ? _boss->objectif : std::string(), _result.goal != 0, separatorY + gap, 1);
}

UIBossDuelResult::Condition UIBossDuelResult::addCondition(const std::string& text, bool met, double edgeY, int side) {
    Condition line;
    line.icon = addImage(uiContainer(), met ? TICK : CROSS);
    line.icon->setScale(ICON_SCALE);
    const double left = stageWidth() / 2 - CONDITIONS_HALF_WIDTH * convertFactor(SENTENCE_WIDTH);
    const double textLeft = left + line.icon->width() + convertFactor(ICON_GAP);
    // The text may run as far right of the middle as the icon starts left of it. On a stage 480
    // wide with left at 130 and textLeft at 150, it gets 200 and ends at 350.
    line.text = addText(uiContainer(), text,
                        {.font = "Arial", .size = 12, .multiLine = true, .maxWidth = stageWidth() - left - textLeft});
    // A line of two rows grows away from the separator.
    const double centerY = edgeY + side * std::max(line.icon->height(), line.text->height()) / 2;
    // The taller of icon and text sets the line's height, and both are centred on it. With edgeY
    // 204, side -1 and a text 30 high, the centre is 189 and the line fills 174 to 204.
    line.icon->setPosition(left, centerY - line.icon->height() / 2);
    line.text->setPosition(textLeft, centerY - line.text->height() / 2);
    line.icon->setAlpha(0);
    line.text->setAlpha(0);
    return line;
}

// The outcome picks both buttons at once: sharing and going on after a win, leaving and retrying
// otherwise. onShare is thus wired up only for a win.
void UIBossDuelResult::buildButtons() {
    const bool won = _outcome == Outcome::Won;
    const auto first =
        won ? own<BtnBuilder>(uiContainer(), GetTrad::getString("BUTTON_SHARE"), callback(&UIBossDuelResult::onShare),
                              BtnBuilder::TYPE_65_BLEU)
            : own<BtnBuilder>(uiContainer(), GetTrad::getString("BOSS_ENDGAME_DEFEAT_BUTTON_LEAVE", "story"),
                              callback([](UIBossDuelResult& self) { self.callEvent(RETURN_MAP); }),
                              BtnBuilder::TYPE_65_ROSE);
    const auto second =
        won ? own<BtnBuilder>(uiContainer(), GetTrad::getString("BUTTON_CONTINUE"),
                              callback([](UIBossDuelResult& self) { self.callEvent(SHOW_REWARD); }),
                              BtnBuilder::TYPE_65_VERT)
            : own<BtnBuilder>(uiContainer(), GetTrad::getString("BOSS_ENDGAME_DEFEAT_BUTTON_RETRY", "story"),
                              callback([](UIBossDuelResult& self) { self.callEvent(RESTART); }),
                              BtnBuilder::TYPE_65_VERT);
    _firstButton = first->ui;
    _secondButton = second->ui;
    _firstButton->setName(won ? "btnShare" : "btnLeave");
    _secondButton->setName(won ? "btnContinue" : "btnRetry");
    const double y = stageHeight() - convertFactor(BUTTON_BOTTOM) - _firstButton->height() / 2;
    _firstButton->setPosition(-_firstButton->width(), y);
    _secondButton->setPosition(stageWidth() + _secondButton->width(), y);
}

// Both texts take the same time, so only the sentence carries the callback; with it on both,
// flagsIn would run twice.
BasicStUI& UIBossDuelResult::show() {
    setVisible(true);
    tween(_title, TEXTS_SECONDS).to(prop::x, wholeHalf(stageWidth() - _title->width())).ease(Ease::Out);
    tween(_sentence, TEXTS_SECONDS)
        .to(prop::x, wholeHalf(stageWidth() - _sentence->width()))
        .ease(Ease::Out)
        .onComplete(callback(&UIBossDuelResult::flagsIn));
    return *this;
}

void UIBossDuelResult::flagsIn() {
    // The ends of the sentence's box, which a short sentence does not fill.
    const double sentenceLeft = wholeHalf(stageWidth() - convertFactor(SENTENCE_WIDTH));
    const double sentenceRight = sentenceLeft + convertFactor(SENTENCE_WIDTH);
    tween(_playerFlag, FLAG_SECONDS).to(prop::x, sentenceLeft).to(prop::rotation, radians(FLAG_TILT)).ease(Ease::In);
    // Starts once the flag has arrived and hung tilted for half a second: 0.5 + 0.5 puts it at 1
    // second, after the first tween has let go of the rotation.
    tween(_playerFlag, FLAG_SETTLE_SECONDS)
        .delay(FLAG_SECONDS + FLAG_SETTLE_DELAY)
        .to(prop::rotation, 0)
        .ease(Ease::OutElastic);
    // Puts two fifths of the flag inside the sentence's right end: with that end at 330 and a flag
    // 100 wide, the middle goes to 340 and the left edge to 290.
    const double bossX = sentenceRight - 0.4 * _bossFlag->width() + _bossFlag->width() / 2;
    tween(_bossFlag, FLAG_SECONDS).to(prop::x, bossX).to(prop::rotation, radians(-FLAG_TILT)).ease(Ease::In);
    tween(_bossFlag, FLAG_SETTLE_SECONDS)
        .delay(FLAG_SECONDS + FLAG_SETTLE_DELAY)
        .to(prop::rotation, 0)
        .ease(Ease::OutElastic);
    tween(_versus, VERSUS_SECONDS).delay(VERSUS_DELAY).to(prop::scale, 1).ease(Ease::Out);
    tween(_playerCount, COUNT_SECONDS).delay(COUNT_DELAY).to(prop::alpha, 1).ease(Ease::Out);
    // The counts are in at 1.2 seconds while the flags swing on until 2.5, so the conditions
    // already fade in during the swing.
    tween(_bossCount, COUNT_SECONDS)
        .delay(COUNT_DELAY)
        .to(prop::alpha, 1)
        .ease(Ease::Out)
        .onComplete(callback(&UIBossDuelResult::conditionsIn));
}

void UIBossDuelResult::conditionsIn() {
    tween(_beat.text, CONDITION_SECONDS).to(prop::alpha, 1);
    tween(_beat.icon, CONDITION_SECONDS).to(prop::alpha, 1);
    tween(_separator, CONDITION_SECONDS).delay(CONDITION_SECONDS).to(prop::alpha, 1);
    tween(_objective.text, CONDITION_SECONDS).delay(2 * CONDITION_SECONDS).to(prop::alpha, 1);
    tween(_objective.icon, CONDITION_SECONDS)
        .delay(2 * CONDITION_SECONDS)
        .to(prop::alpha, 1)
        .onComplete(callback(&UIBossDuelResult::buttonsIn));
}

void UIBossDuelResult::buttonsIn() {
    const double centre = stageWidth() / 2;
    const double gap = convertFactor(BUTTON_GAP) / 2;
    const bool won = _outcome == Outcome::Won;
    const double sentenceLeft = wholeHalf(stageWidth() - convertFactor(SENTENCE_WIDTH));
    // After a win the buttons sit side by side: with the middle at 240, a half gap of 5 and a
    // button 100 wide, the first goes to 185 and ends at 235. Otherwise they go to the sentence's
    // two ends.
    const double firstX = won ? centre - gap - _firstButton->width() / 2 : sentenceLeft;
    const double secondX =
        won ? centre + gap + _secondButton->width() / 2 : sentenceLeft + convertFactor(SENTENCE_WIDTH);
    tween(_firstButton, BUTTON_SECONDS).to(prop::x, firstX).ease(Ease::Out);
    tween(_secondButton, BUTTON_SECONDS).to(prop::x, secondX).ease(Ease::Out);
}

BasicStUI& UIBossDuelResult::hide() {
    setVisible(false);
    return *this;
}

// Needs the hud that _buildUI makes and tearDown drops, so it may be called only between the two.
void UIBossDuelResult::showBossPortrait(const Ref<Texture>& portrait) {
    _bossHud->showBossPortrait(portrait);
}

// The button goes first, so a second tap cannot post again, and it goes even when a player is
// missing and no event is sent.
void UIBossDuelResult::onShare() {
    _firstButton->setVisible(false);
    if (!_players.userVO || !_players.opponentVO)
        return;
    const WhiskoraShareVO post = sharePost(_result, _players);
    Datas::boss_modificator = -1;
    callEvent(SHARE, post);
}

void UIBossDuelResult::tearDown() {
    _boss = nullptr;
    _players = {};
    _playerHud = _bossHud = nullptr;
    BasicStUI::tearDown();
}

} // namespace game
