/*
 * Shows a bubble with a boss's portrait, name and a description of its state, which fades in at
 * the set position and hides itself after three seconds. _buildUI lays out the lasting parts once;
 * update replaces those that belong to a boss and fits them to the bubble, without making it
 * visible; show and hide do the animation. update takes over the boss object it receives and
 * destroys it when another replaces it, or at once if that boss is already shown.
 */
#include "plugins/application/views/screen/ui/map/UIMiniBossInfos.h"

#include "platform/time/DelayedCall.h"
#include "plugins/application/model/vo/BossVO.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {
namespace {

constexpr double FRAME_SHARE = 0.35;
constexpr Color FRAME_TOP = 0xFF4801;
constexpr Color FRAME_BOTTOM = 0x6A0100;
constexpr double ICON_SHARE = 0.25;
constexpr double ICON_TURN_DEGREES = -10;
constexpr int TITLE_SIZE = 12;
constexpr Color TITLE_COLOR = 0xF75200;
/// Between the name and the icon before it, and the bubble's right end.
constexpr double TITLE_MARGIN = 0.03;
constexpr int DESCRIPTION_SIZE = 9;
constexpr Color DESCRIPTION_COLOR = 0x7C350E;
/// Centred at 68 % of the bubble, the lines stay clear of the portrait's frame, which ends at 43 %.
constexpr double DESCRIPTION_SHARE = 0.44;
constexpr double SHADOW_ALPHA = 0.5;
constexpr double SILHOUETTE_ALPHA = 0.5;
constexpr double RISE = 20;
constexpr double FADE_SECONDS = 0.3;
constexpr double SHOWN_SECONDS = 3;

} // namespace

UIMiniBossInfos::UIMiniBossInfos(Ref<Container> dpo) : BasicStUI(std::move(dpo)) {}

void UIMiniBossInfos::_buildUI() {
    ui->setName("miniBossInfos");
    ui->setTouchable(false);
    _background = uiContainer()->addChild(makeMirroredHalves("infoBossMap"));
    // Centres the bubble on the origin, so its left edge is negative and everything else is placed
    // from its box.
    _background->setX(-_background->width() / 2);
    const Rect box = _background->bounds();

    // The frame is square, sized by the width alone: a bubble 200 wide gives a side of 70,
    // starting 16 from the left edge.
    const double side = FRAME_SHARE * box.width;
    _frame = addQuad(uiContainer(), {0, 0, side, side}, FRAME_TOP);
    _frame->setCornerColor(Corner::BottomLeft, FRAME_BOTTOM);
    _frame->setCornerColor(Corner::BottomRight, FRAME_BOTTOM);
    // Below the band that carries the name.
    _frame->setPosition(box.x + box.width * 0.08, box.y + (box.height - side) * 0.6);

    // Both icons share one place because only one of them is visible at a time.
    for (Ref<Image>* icon : {&_lock, &_tick}) {
        *icon = addImage(uiContainer(), icon == &_lock ? "bonusItemLock" : "InputGood");
        // Sized before it is turned, so that the share applies to the upright picture.
        scaleToWidth(*icon, ICON_SHARE * box.width);
        (*icon)->setRotation(radians(ICON_TURN_DEGREES));
        (*icon)->setPosition(box.x, box.y);
    }
    ui->setVisible(false);
}

void UIMiniBossInfos::update(const Ref<BossVO>& boss, const std::string& type) {
    // The portrait and texts for this boss are already in place, so the second object is not
    // needed.
    if (_boss && boss && _boss->id == boss->id) {
        boss->destroy();
        return;
    }
    clearBoss();
    _boss = boss;
    if (!boss)
        return;
    const bool undone = type == UNDONE;
    showPortrait(*boss, undone);
    showTexts(undone ? "???" : boss->name, type);
    _tick->setVisible(!undone);
    _lock->setVisible(undone);
    // Adding the icons again lifts them above the portrait and texts just created.
    uiContainer()->addChild(_tick);
    uiContainer()->addChild(_lock);
}

/// A boss not yet beaten shows as a dark silhouette.
void UIMiniBossInfos::showPortrait(const BossVO& boss, bool undone) {
    // Without a portrait the frame stays empty; clearBoss has already removed the previous one.
    if (!boss.portrait)
        return;
    _portrait = uiContainer()->addChild(make<Image>(boss.portrait));
    _portrait->setPosition(_frame->x(), _frame->y());
    _portrait->setSize(_frame->width(), _frame->height());
    if (undone) {
        // The black tint leaves only the picture's shape, and at half alpha the frame's colours
        // show through it.
        _portrait->setColor(BLACK);
        _portrait->setAlpha(SILHOUETTE_ALPHA);
    }
}

/// The name over its shadow at the top, the description of the boss's state beside the portrait.
void UIMiniBossInfos::showTexts(const std::string& name, const std::string& type) {
    const Rect box = _background->bounds();
    _shadow = addText(uiContainer(), name, {.size = TITLE_SIZE, .color = BLACK, .bold = true});
    _shadow->setAlpha(SHADOW_ALPHA);
    _title = addText(uiContainer(), name, {.size = TITLE_SIZE, .color = TITLE_COLOR, .bold = true});
    // The state's name ends the key, so each type passed in needs a matching entry in the story
    // texts.
    _description = addText(uiContainer(), GetTrad::getString("BOSS_ROLLOVER_DESCRIPTION_" + type, "story"),
                           {.font = "Arial",
                            .size = DESCRIPTION_SIZE,
                            .color = DESCRIPTION_COLOR,
                            .align = HAlign::Center,
                            .bold = true,
                            .multiLine = true,
                            .maxWidth = box.width * DESCRIPTION_SHARE});
    // The width is held by wrapping, so a long text grows downwards; past half the bubble's height
    // it is scaled down.
    if (_description->height() > box.height / 2)
        scaleToHeight(_description, box.height / 2);
    // The small 2 by 2 box only marks the centre that the text is placed around.
    centerIn(_description, {box.x + box.width * 0.68 - 1, box.y + box.height * 0.55 - 1, 2, 2});
    // In the band right of the tick or the lock, which stand over its left end.
    const double left = std::max(_tick->bounds().right(), _lock->bounds().right()) + box.width * TITLE_MARGIN;
    // In a bubble from -100 to 100 with icons ending at -50, the name has from -44 to 94. It is
    // scaled down if wider than 138 and centred at 25.
    const double right = box.right() - box.width * TITLE_MARGIN;
    if (_title->width() > right - left)
        scaleToWidth(_title, right - left);
    // The shadow needs the title's final scale and place to match it, so it is set after both.
    _shadow->setScale(_title->scaleX());
    centerIn(_title, {(left + right) / 2 - 1, box.y + box.height * 0.15 - 1, 2, 2});
    _shadow->setPosition(_title->x(), _title->y() + DisplayScale::scaleFactor);
}

void UIMiniBossInfos::clearBoss() {
    for (Ref<Image>* node : {&_title, &_shadow, &_description, &_portrait})
        destroyAndReset(*node);
    destroyAndReset(_boss);
}

BasicStUI& UIMiniBossInfos::show() {
    // A fade-out still running would otherwise end in onHidden and hide the bubble just shown.
    displayClock().removeTweens(ui);
    _hidden = false;
    ui->setVisible(true);
    ui->setAlpha(0);
    ui->setPosition(position.x, position.y + RISE * DisplayScale::scaleFactor);
    tween(ui, FADE_SECONDS).to(prop::y, position.y).to(prop::alpha, 1).ease(Ease::OutBack);
    // Showing again starts the three seconds afresh instead of keeping the earlier timer.
    destroyAndReset(_autoHide);
    _autoHide = gpuDelayCall(callback([](UIMiniBossInfos& self) { self.hide(); }), SHOWN_SECONDS);
    return *this;
}

BasicStUI& UIMiniBossInfos::hide() {
    // The timer goes first, even if the bubble is already hidden, so that it can't fire later.
    destroyAndReset(_autoHide);
    if (_hidden)
        return *this;
    // Stops a fade-in still under way, which would pull the alpha back up.
    displayClock().removeTweens(ui);
    _hidden = true;
    tween(ui, FADE_SECONDS).to(prop::alpha, 0).onComplete(callback(&UIMiniBossInfos::onHidden));
    return *this;
}

// Runs when the fade is over; the node may have been destroyed by then.
void UIMiniBossInfos::onHidden() {
    if (ui)
        ui->setVisible(false);
}

void UIMiniBossInfos::tearDown() {
    // The timer calls hide, which needs the node, so it is stopped before the node is torn down.
    destroyAndReset(_autoHide);
    clearBoss();
    BasicStUI::tearDown();
}

} // namespace game
