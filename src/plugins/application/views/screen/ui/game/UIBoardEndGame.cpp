/*
 * Plays the end banner as a fixed timeline: the title pops up at once, the frame and its badge
 * drop in below it, the condition and goal texts fade in, and a stamp lands on the badge. _buildUI
 * schedules showFrame and showCondition together, while the stamp's steps chain through tween
 * completion until finish fires END_GAME_ANIM. Each step places itself from what earlier ones left
 * in the fields: the frame from the title, the texts from the frame, the stamp from the badge.
 */
#include "plugins/application/views/screen/ui/game/UIBoardEndGame.h"

#include "fw/tools/audio/AudioEngine.h"
#include "plugins/application/views/screen/ui/game/UIBoardGoal.h"
#include "utils/Toolkit.h"

#include <numbers>

namespace game {
namespace {

constexpr Color WIN = 0x10E215;
constexpr Color LOSS = 0xCC0063;
constexpr Color CONDITION = 0xFF4E00;
constexpr Color GOAL_TEXT = 0xCCAB96;
constexpr double FRAME_AT = 1;
// showFrame's slide starts at 1 s and lasts 0.4 s, so it is due to end at 1.4, just when
// showCondition reads the frame's y. An earlier value would place the texts against a frame still
// moving.
constexpr double CONDITION_AT = 1.4;
constexpr double STAMP_FLIGHT = 0.2;
constexpr double SQUASH_SECONDS = 0.15;
// The steps add up to 1.4 + 0.2 + 0.15 + 0.15 + 2 = 3.9, the value of UIBoardEndGame::SECONDS, so
// a change to one of these timings must be carried over there.
constexpr double LAST_PAUSE = 2;

/// The frames' halves end on their middle column.
constexpr double SEAM = 1;

double r(double designUnits) {
    return ScaleFactor::resize(designUnits);
}

} // namespace

UIBoardEndGame::UIBoardEndGame(Ref<Sprite> container, bool win, std::string goal, int bossId, bool goalMet)
    : BasicStUI(std::move(container)), _win(win), _goal(std::move(goal)), _bossId(bossId), _goalMet(goalMet) {}

void UIBoardEndGame::_buildUI() {
    ui->setTouchable(false);
    const auto dim = addQuad(uiContainer(), stageRect(), BLACK, 0);
    tween(dim, 0.5).to(prop::alpha, 0.5);
    AudioEngine::playSound(_win ? "gingleWin" : "gingleLoose");

    // _goalMet only matters on a loss, where it picks between two titles.
    const char* key =
        _win ? "ENDGAME_PLAYERWIN_TITLE" : (_goalMet ? "ENDGAME_PLAYERFAILED_TITLE" : "ENDGAME_PLAYERLOOSE_TITLE");
    _title = addText(uiContainer(), GetTrad::getString(key),
                     {.font = "Feast",
                      .size = 38,
                      .color = _win ? WIN : LOSS,
                      .align = HAlign::Center,
                      .maxWidth = 0.9 * stageWidth()});
    _title->alignPivot();
    _title->setPosition(stageWidth() / 2, stageHeight() / 2);
    _title->setScale(0);
    tween(_title, 1).to(prop::scale, 1).ease(Ease::OutBack);

    _frame = addSprite(uiContainer());
    _frame->addChild(makeMirroredHalves("bossCadre", SEAM));
    _badge = _frame->addChild(drawConditionBadge(""));
    _badge->setPosition(r(40) / std::max(_frame->scaleX(), 1e-6), (_frame->height() - _badge->height()) / 2);
    scaleToHeight(_frame, r(224));
    // Centred after scaleToHeight, because the width changes with it.
    _frame->setX((stageWidth() - _frame->width()) / 2);
    _frame->setVisible(false);
    gpuDelayCall(callback(&UIBoardEndGame::showFrame), FRAME_AT);
    gpuDelayCall(callback(&UIBoardEndGame::showCondition), CONDITION_AT);
}

void UIBoardEndGame::showFrame() {
    // The title's pivot is its centre, so y plus half the height is its lower edge. The frame
    // starts half its own height above this resting place and drops to it.
    const double rest = _title->y() + _title->height() / 2 + r(40);
    _frame->setY(rest - _frame->height() / 2);
    _frame->setAlpha(0);
    _frame->setVisible(true);
    tween(_frame, 0.4).to(prop::alpha, 1).to(prop::y, rest).ease(Ease::OutBack);
}

void UIBoardEndGame::showCondition() {
    const Rect field{(stageWidth() - r(720)) / 2, _frame->y() + r(16), r(720), r(80)};
    _conditionTitle = addText(uiContainer(), GetTrad::getString("BOSS_VICTORYCONDITION_TITLE", "story"),
                              {.font = "VezeduRavur", .size = 16, .color = CONDITION, .maxWidth = field.width});
    _conditionTitle->setPosition(field.x + r(260), field.y);
    _conditionTitle->setAlpha(0);
    tween(_conditionTitle, 0.5).to(prop::alpha, 1);
    // The goal fits in what the frame leaves under the condition's title.
    const double room = _frame->y() + _frame->height() - r(24) - (_conditionTitle->y() + _conditionTitle->height());
    // In design units the room is 224 - 24 - 16 = 184 less the title's height: a title 50 high
    // leaves 134, while one of 160 leaves 24 and the floor of 40 applies.
    _goalText = addText(uiContainer(), _goal,
                        {.font = "Arial",
                         .size = 10,
                         .color = GOAL_TEXT,
                         .bold = true,
                         .multiLine = true,
                         .maxWidth = r(460),
                         .maxHeight = std::max(room, r(40))});
    _goalText->setRotation(-std::numbers::pi / 180);
    _goalText->setPosition(_conditionTitle->x(), _conditionTitle->y() + _conditionTitle->height());
    _goalText->setAlpha(0);
    tween(_goalText, 0.5).to(prop::alpha, 1).delay(0.3);
    AudioEngine::playSound("patch");

    _stamp = addImage(uiContainer(), _win ? "InputGood" : "InputError");
    _stamp->alignPivot();
    _stampScale = 1;
    // The badge is nested in the scaled frame, so its centre is read in stage coordinates. That
    // fits the stamp as long as the container sits unscaled at the stage's origin.
    const Rect badge = _badge->stageBounds();
    _stamp->setPosition(badge.x + badge.width / 2, badge.y + badge.height / 2);
    _stamp->setScale(4);
    tween(_stamp, STAMP_FLIGHT).to(prop::scale, 1.3).onComplete(callback(&UIBoardEndGame::squashStamp));
}

void UIBoardEndGame::squashStamp() {
    tween(_stamp, SQUASH_SECONDS)
        .to(prop::scaleX, 2.5)
        .to(prop::scaleY, 1.5)
        .onComplete(callback(&UIBoardEndGame::settleStamp));
}

void UIBoardEndGame::settleStamp() {
    tween(_stamp, SQUASH_SECONDS).to(prop::scale, 2);
    // The delay starts together with the settling tween, so it covers those 0.15 s and then holds
    // the banner still for LAST_PAUSE.
    gpuDelayCall(callback(&UIBoardEndGame::finish), SQUASH_SECONDS + LAST_PAUSE);
}

} // namespace game
