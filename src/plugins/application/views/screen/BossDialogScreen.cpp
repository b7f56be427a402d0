/*
 * Plays the dialog around a boss duel as a loop of requests and answers. Once the boss has slid in
 * and no popup is open, askLine sends the dialog's kind and line number, and showDialog receives
 * the line, which is either spoken in the bubble or played as a named action. A tap, a short wait
 * or the end of an action raises the number and asks again. The loop ends from outside, through
 * hideBoss, showDuelResult or hide, which all stop the touch and ticker listening first. After a
 * duel, the result panel is built once the bubble has left, and it is shown when the portrait
 * arrives.
 */
#include "plugins/application/views/screen/BossDialogScreen.h"

#include "platform/display/ParticleSystem.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/boss/BossDrawing.h"
#include "plugins/application/views/screen/ui/boss/UIBossDuelResult.h"
#include "plugins/application/views/screen/ui/boss/Zuvo.h"
#include "plugins/application/views/screen/ui/reward/UIGainCard.h"
#include "utils/Toolkit.h"
#include "utils/effects/ParticleManager.h"
#include "utils/loader/ManagerRats.h"
#include "utils/popup/PopupManager.h"

#include <map>

namespace game {
namespace {

constexpr const char* BACKGROUND = "fond";
constexpr const char* BUBBLE_HALF = "bossDialogBulle";
constexpr const char* BUBBLE_POINTER = "bossDialogArrow";
constexpr const char* POTION = "elixir";
constexpr const char* NO_TEXT = "NoText";

constexpr int FINALE_TINT = 0xCC0066;
constexpr int TRANSFORMATION_FLASH = 0xF60055;

// Two thirds of the stage's height.
constexpr double BOSS_HEIGHT_SHARE = 1 / 1.5;
constexpr double MAJOR_ENTRY_SECONDS = 0.2;
constexpr double COMPOSED_ENTRY_SECONDS = 0.5;
/// Design units between a composed boss's left edge and the stage's right edge, at the figure's scale.
constexpr double COMPOSED_STAND = 400;

/// The bubble is built at half size.
constexpr double BUBBLE_SCALE = 2;
constexpr double BUBBLE_POP_SECONDS = 1;
/// Of the stage's height, where the bubble's middle stands.
constexpr double BUBBLE_TOP_SHARE = 0.36;
constexpr double TEXT_WIDTH_SHARE = 1 / 1.2;
// The share of the bubble's height that the line and the "continue" text may fill together before
// the bubble has to grow.
constexpr double TEXT_FILL = 0.7;
/// Design units between the "continue" text and the bubble's lower edge.
constexpr double CONTINUE_MARGIN = 64;
constexpr double LINE_SECONDS = 0.3;
constexpr double BLINK_SECONDS = 1;
/// A line that shows no bubble lets the scene go on by itself after this.
constexpr double SILENT_LINE_SECONDS = 1;

constexpr double LEAVE_SECONDS = 0.3;
constexpr double RESULT_EXIT_SECONDS = 0.5;

// The scene's actions, in seconds and in shares of the figures' sizes.
constexpr double NUDGE = 0.1;
constexpr double NUDGE_SECONDS = 0.3;
constexpr double POTION_RISE_SECONDS = 0.5;
constexpr double POTION_START_SCALE = 0.5;
constexpr double POTION_SCALE = 0.7;
constexpr double POTION_CENTRED_SCALE = 0.8;
constexpr double POTION_ANCHOR = 0.7;
constexpr double POTION_HEIGHT_ABOVE_GROUND = 0.33;
constexpr double ZUVO_SINK = 0.05;
constexpr double ZUVO_CENTRED = 0.75;
constexpr double ZUVO_CENTRE_SECONDS = 0.6;
constexpr double RAT_START_SCALE = 2.2;
constexpr double RAT_SCALE = 2;
constexpr double RAT_ENTRY_SECONDS = 0.7;
constexpr double RAT_FLASH_SECONDS = 0.3;
constexpr double RECOIL_SECONDS = 0.25;
constexpr double RAT_EXIT_SECONDS = 0.3;
constexpr double DIE_SECONDS = 1;
constexpr double SHAKE_STEP_SECONDS = 0.1;
constexpr double PARTICLE_SPEED_FACTOR = 2;
constexpr double PARTICLE_SECONDS = 4;
// The flash is at its fullest halfway through, 0.5 + 2 / 2 = 1.5 seconds after the burst. That is
// when potionTransformed runs, so the cover hides the change of figures; these three durations
// have to change together.
constexpr double TRANSFORMATION_FLASH_DELAY = 0.5;
constexpr double TRANSFORMATION_FLASH_SECONDS = 2;
constexpr double TRANSFORMATION_SECONDS = 1.5;
constexpr double TRANSFORMED_SCALE = 1.3;

/// The potion's shake before the host drinks it: a turn in degrees, then a scale, or two scales.
struct ShakeStep {
    // Empty when the step leaves the rotation as it is.
    std::optional<double> degrees;
    double scaleX;
    double scaleY;
};

// Seven steps of 0.1 seconds, 0.7 in all. The fourth brings the turn back to 0, so the last three
// only squash and stretch an upright bottle. The scales are factors of POTION_SCALE: 0.9 gives
// 0.63.
constexpr ShakeStep SHAKE[] = {
    {20, 0.9, 0.9}, {-20, 1, 1}, {20, 1.1, 1.1}, {0, 1.2, 1.2}, {{}, 1, 0.4}, {{}, 0.8, 1.2}, {{}, 0.8, 0.8},
};

} // namespace

BossDialogScreen::BossDialogScreen() : StNavigationView(Screens::BOSS_DIALOG) {
    useNoTransitions();
}

// Builds nothing visible itself: the backdrop comes with showBackground, and the boss, bubble and
// "continue" text with showBoss.
void BossDialogScreen::_buildView() {
    callEvent(ATLAS_READY);
    callEvent(APPLICATION_VIEW_READY);
}

// May be called again during a scene, as showBoss and potionTransformed do for the finale. The
// former backdrop is destroyed rather than covered, and index 0 keeps the new one under the
// figures and texts already there.
void BossDialogScreen::showBackground(int mapId, int color) {
    if (_background)
        _background->destroy();
    const auto picture = make<Image>(queuedPicture(BACKGROUND + std::to_string(mapId)));
    if (color != -1)
        picture->setColor(static_cast<Color>(color));
    picture->setSize(stageWidth(), stageHeight());
    _background = make<QuadBatch>();
    _background->add(picture);
    _background->setBlendMode(BlendMode::None);
    _background->setName("bossDialogBackground");
    addChildAt(_background, 0);
}

// Scales the figure, parks it just beyond the right edge, prepares the bubble and texts unseen,
// then slides the boss in. Speech starts only from bossArrived. A null boss or display gives an
// empty batch, so the scene still runs its course.
void BossDialogScreen::showBoss(const Ref<BossVO>& boss) {
    _record = boss;
    const Ref<Container> figure = boss ? boss->display : nullptr;
    _boss = make<QuadBatch>();
    if (figure) {
        _boss->add(figure, Matrix());
        _boss->setName(figure->name());
    }
    const Rect bounds = _boss->localBounds();
    // On a stage 900 high the boss gets 600, so a figure 500 high is scaled by 1.2. An empty
    // figure has no height to divide by and keeps scale 1.
    const double scale = bounds.height > 0 ? stageHeight() * BOSS_HEIGHT_SHARE / bounds.height : 1;
    _boss->setScale(scale);
    // The bounds need not start at 0, so their offset is taken off: the figure's left edge meets
    // the stage's right edge and its lower edge the stage's foot.
    _boss->setPosition(stageWidth() - scale * bounds.x, stageHeight() - scale * (bounds.y + bounds.height));
    _boss->setTouchable(false);
    addChild(_boss);

    // The bubble has to exist first, because the "continue" text takes its maximum width from it.
    // Both are added after the boss and so are drawn over it.
    buildBubble();
    buildContinueText();
    // The stage hears every touch, wherever it lands; stages last as long as the display does.
    _touchStage = stage() ? stage() : &Display::stage();
    _touchStage->addEventListener(TouchEvent::ENDED, callback(&BossDialogScreen::onStageTouch));
    if (boss && boss->id == BossVO::FINALE)
        showBackground(BossVO::FINALE_MAP, FINALE_TINT);

    const bool major = _boss->name() == BossDrawing::MAJOR;
    // Where the figure's left edge comes to rest: a major boss stands by its own width, a composed
    // one at a fixed distance from the right edge.
    const double left = major ? stageWidth() - scale * (bounds.x + bounds.width)
                              : stageWidth() - ScaleFactor::resize(COMPOSED_STAND) * scale;
    tween(_boss, major ? MAJOR_ENTRY_SECONDS : COMPOSED_ENTRY_SECONDS)
        .to(prop::x, left - scale * bounds.x)
        .onComplete(callback(&BossDialogScreen::bossArrived));
}

// Joins one half picture and its mirror image, with the pointer on the right. For a half 100 wide,
// the mirror sends x = 0 to 200 and leaves x = 100 in place, so the two meet without a gap.
void BossDialogScreen::buildBubble() {
    const auto half = makeImage(BUBBLE_HALF);
    const auto pointer = makeImage(BUBBLE_POINTER);
    const double halfWidth = half->width();
    _bubble = make<QuadBatch>();
    _bubble->add(half, Matrix());
    _bubble->add(half, Matrix::scaling(-1, 1).then(Matrix::translation(2 * halfWidth, 0)));
    // The overlap is divided by the bubble's scale, so that it measures 16 design units once the
    // bubble is enlarged.
    _bubble->add(pointer, Matrix::translation(2 * halfWidth - ScaleFactor::resize(16) / BUBBLE_SCALE,
                                              half->height() * 0.6 - pointer->height() / 2));
    // With the pivot on the seam, a negative scaleX turns the bubble about its own middle and it
    // stays where it was.
    _bubble->setPivot(halfWidth, half->height() / 2);
    _bubble->setScale(BUBBLE_SCALE);
    _bubble->setVisible(false);
    _bubble->setTouchable(false);
    _bubbleBaseHeight = half->height() * BUBBLE_SCALE;
    addChild(_bubble);
}

void BossDialogScreen::buildContinueText() {
    _continueText =
        addText(this, GetTrad::getString("INTERFACE_INSTRUCTION_TOUCH", "ftu"),
                {.size = 9, .color = 0x8D807C, .align = HAlign::Center, .bold = true, .maxWidth = bubbleWidth()});
    _continueText->setAlpha(0);
}

void BossDialogScreen::bossArrived() {
    // The ticker is handed a plain pointer to this screen, so stopListening has to run before the
    // screen goes; tearDown sees to that.
    Ticker::getInstance().addListener(this);
    // Words half hidden behind a popup would peek out beside it: the boss waits until the player has read it.
    _heldByPopup = PopupManager::getInstance().currentPopup() != nullptr;
    if (!_heldByPopup)
        startTalking();
}

// Runs once the boss stands still, since the bubble's place is measured from the figure's left
// edge. With that edge at 700 and a bubble 400 wide, the middle goes to 500 and the bubble's right
// side touches the figure.
void BossDialogScreen::startTalking() {
    const Rect figure = _boss->bounds();
    _bubbleCenter = {figure.x - bubbleWidth() / 2, stageHeight() * BUBBLE_TOP_SHARE};
    _bubble->setPosition(_bubbleCenter);
    _bubble->setScale(0);
    _bubble->setVisible(true);
    tween(_bubble, BUBBLE_POP_SECONDS).to(prop::scale, BUBBLE_SCALE).ease(Ease::OutElastic);
    centerHorizontally(_continueText, _bubbleCenter.x);
    _continueText->setY(_bubbleCenter.y + _bubbleBaseHeight / 2 - ScaleFactor::resize(CONTINUE_MARGIN) -
                        _continueText->height());
    // Before the duel the first line is asked for at once. Otherwise only the result is requested,
    // and no line is asked for until setDialogType is called.
    if (args == BEFORE)
        setDialogType(BEFORE);
    else
        callEvent(ASK_GAME_RESULT);
}

// Does two jobs: it notices that the popup has closed, and it blinks the "continue" text. The flag
// is cleared before startTalking, so the speech starts only once.
void BossDialogScreen::tick() {
    if (_heldByPopup && !PopupManager::getInstance().currentPopup()) {
        _heldByPopup = false;
        startTalking();
    }
    if (!_continueText)
        return;
    // Only a text at exactly full alpha fades out; from any other value it heads for 1, so the
    // first tick brings up a text built at alpha 0.
    tween(_continueText, BLINK_SECONDS).to(prop::alpha, _continueText->alpha() == 1 ? 0 : 1);
}

// Keeps the line number as it is: with "WIN" on a fresh screen the request is "WIN_1", but after
// two finished lines it would be "WIN_3".
void BossDialogScreen::setDialogType(const std::string& type) {
    _dialogType = type;
    askLine();
}

void BossDialogScreen::askLine() {
    callEvent(GET_DIALOG, _dialogType + "_" + std::to_string(_lineNumber));
}

bool BossDialogScreen::bubbleShown() const {
    return _bubble && _bubble->visible();
}

// Uses the final scale rather than the current one, so the width is right while the bubble is
// still at scale 0 or is mirrored. bubbleHeight does follow the current scaleY, because the bubble
// grows in height.
double BossDialogScreen::bubbleWidth() const {
    return _bubble ? _bubble->localBounds().width * BUBBLE_SCALE : 0;
}

double BossDialogScreen::bubbleHeight() const {
    return _bubble ? _bubble->localBounds().height * std::abs(_bubble->scaleY()) : 0;
}

TextStyle BossDialogScreen::dialogStyle() const {
    return {.font = "Arial",
            .size = 12,
            .color = BLACK,
            .align = HAlign::Center,
            .bold = true,
            .multiLine = true,
            .maxWidth = bubbleWidth() * TEXT_WIDTH_SHARE};
}

// Takes the answer to askLine. The text is created with the first line, which puts it above the
// bubble. An empty or unknown action word falls back to plain speech by the boss.
void BossDialogScreen::showDialog(const DialogLine& line) {
    if (!_dialogText) {
        _dialogText = addText(this, "", dialogStyle());
        _dialogText->setVisible(false);
    }
    if (const Action action = line.action.empty() ? nullptr : actionNamed(line.action))
        (this->*action)(line);
    else
        say(line.text, true);
}

// An action has to keep the scene moving: either it ends in say, whose tap or wait leads to
// lineFaded, or it raises the line number and calls askLine itself, as ratGone and bossDied do.
// One that did neither would stop the dialog.
BossDialogScreen::Action BossDialogScreen::actionNamed(const std::string& word) {
    static const std::map<std::string, Action, std::less<>> ACTIONS{
        {"showPotion", &BossDialogScreen::showPotion},
        {"showPerso2", &BossDialogScreen::showPerso2},
        {"attackRat", &BossDialogScreen::attackRat},
        {"response", &BossDialogScreen::response},
        {"die", &BossDialogScreen::die},
        {"centerPerso2WithPotion", &BossDialogScreen::centerPerso2WithPotion},
        {"fadePerso2WithPotion", &BossDialogScreen::fadePerso2WithPotion},
    };
    const auto found = ACTIONS.find(word);
    return found == ACTIONS.end() ? nullptr : found->second;
}

// Shows a line for the boss or the host, who share one bubble: it is mirrored when the speaker
// changes. The offset is added to the bubble's middle for good, so later lines stay at the new
// place.
void BossDialogScreen::say(const std::string& text, bool byBoss, Point offset) {
    // A fade left over from the former line would go on changing the new text's alpha.
    displayClock().removeTweens(_dialogText);
    _bubble->setVisible(false);
    _dialogText->setVisible(false);
    _continueText->setVisible(false);
    if (text.empty() || text == NO_TEXT) {
        // Nothing on screen would take the tap that moves the scene on, so it moves on by itself.
        gpuDelayCall(callback(&BossDialogScreen::lineFaded), SILENT_LINE_SECONDS);
        _fading = true;
        return;
    }
    const double facing = byBoss ? 1 : -1;
    if (facing != _facing || offset.x != 0 || offset.y != 0) {
        // The bubble turns and moves at once, ending its pop if one is under way.
        displayClock().removeTweens(_bubble);
        // Keeps the height of a bubble that has already grown, and lifts one caught in the middle
        // of its pop to at least full size.
        _bubble->setScale(BUBBLE_SCALE * facing, std::max(BUBBLE_SCALE, _bubble->scaleY()));
        _facing = facing;
    }
    _bubbleCenter.x += offset.x;
    _bubbleCenter.y += offset.y;
    _bubble->setPosition(_bubbleCenter);
    // Redrawn before placeTexts, which needs the new text's height.
    redrawText(*_dialogText, text, dialogStyle());
    _dialogText->setAlpha(0);
    placeTexts();
    _bubble->setVisible(true);
    _dialogText->setVisible(true);
    _continueText->setVisible(true);
    tween(_dialogText, LINE_SECONDS).to(prop::alpha, 1);
}

// Fits the bubble to the line and sets both texts by the height it will reach, not the one it has
// now. With a base height of 300, texts of 180 + 30 need 210 / 0.7 = 300 and nothing grows; texts
// of 250 + 30 need 400, and the bubble is stretched to that.
void BossDialogScreen::placeTexts() {
    // The bubble only grows during a scene; its first pop ends at the base height.
    const double minimum = std::max(bubbleHeight(), _bubbleBaseHeight);
    const double height = std::max(minimum, (_dialogText->height() + _continueText->height()) / TEXT_FILL);
    if (height > minimum + 0.5) {
        // A pop still under way would bring the bubble back to its base height.
        displayClock().removeTweens(_bubble);
        // The tween below only changes scaleY, so scaleX, perhaps caught in mid-pop, is set to
        // full size here with its direction kept.
        _bubble->setScaleX(_bubble->scaleX() < 0 ? -BUBBLE_SCALE : BUBBLE_SCALE);
        tween(_bubble, LINE_SECONDS).to(prop::scaleY, height / _bubble->localBounds().height);
    }
    const double bottom = _bubbleCenter.y + height / 2;
    const double continueTop = bottom - ScaleFactor::resize(CONTINUE_MARGIN) - _continueText->height();
    const double top = _bubbleCenter.y - height / 2;
    centerHorizontally(_dialogText, _bubbleCenter.x);
    // Centres the line in the space between the bubble's top and the "continue" text: with 300
    // free and a text 250 high, 25 remain above and below.
    _dialogText->setY(top + wholeHalf(continueTop - top - _dialogText->height()));
    centerHorizontally(_continueText, _bubbleCenter.x);
    tween(_continueText, LINE_SECONDS).to(prop::y, continueTop);
}

void BossDialogScreen::onStageTouch(const Touch&) {
    // A tap during the fade would ask for the line after next, or end the dialog twice.
    if (!bubbleShown() || _fading)
        return;
    _fading = true;
    tween(_dialogText, LINE_SECONDS).to(prop::alpha, 0).onComplete(callback(&BossDialogScreen::lineFaded));
}

// Reached after a tap's fade and after a silent line's wait. The bubble is hidden before the next
// request, so during an action without words onStageTouch ignores taps. The fading flag is cleared
// before askLine because the answer may be a silent line, which sets it again.
void BossDialogScreen::lineFaded() {
    _bubble->setVisible(false);
    _dialogText->setVisible(false);
    _continueText->setVisible(false);
    _fading = false;
    ++_lineNumber;
    askLine();
}

void BossDialogScreen::moveBossBy(double dx, double seconds) {
    if (_boss)
        tween(_boss, seconds).to(prop::x, _boss->x() + dx);
}

void BossDialogScreen::showPotion(const DialogLine& line) {
    _potion = addImage(this, POTION);
    _potion->setPivot(_potion->width() / 2, _potion->height() * POTION_ANCHOR);
    // Its height once grown, so that the bottle's foot stays on the screen.
    const double grownHeight = _potion->height() * POTION_SCALE;
    _potion->setScale(POTION_START_SCALE);
    // Starts with its top edge on the stage's lower edge: for a picture 100 high the pivot is 70
    // down, which at half scale puts the position 35 below the stage.
    _potion->setPosition(stageWidth() / 2, stageHeight() + _potion->pivotY() * POTION_START_SCALE);
    _potion->setTouchable(false);
    tween(_potion, POTION_RISE_SECONDS)
        .to(prop::y, stageHeight() - POTION_HEIGHT_ABOVE_GROUND * grownHeight)
        .to(prop::scale, POTION_SCALE);
    say(line.text, true);
}

void BossDialogScreen::showPerso2(const DialogLine& line) {
    const double ratio = DisplayScale::ratioXHDToCurrent;
    _zuvo = make<Zuvo>(4);
    // The negative horizontal scale mirrors the host, who then reaches left from its position:
    // unseen at x = 0, fully in view at x = its width.
    _zuvo->setScale(-ratio, ratio);
    _zuvo->setTouchable(false);
    // Goes in just beneath the bubble, so the words stay on top.
    addChildAt(_zuvo, childIndex(_bubble));
    const double height = _zuvo->height();
    // Leaves 5% of the figure below the stage's lower edge.
    _zuvo->setPosition(0, stageHeight() - (1 - ZUVO_SINK) * height);
    tween(_zuvo, NUDGE_SECONDS).to(prop::x, _zuvo->width());
    // The boss steps back by a tenth of its width; response makes the same step forward.
    if (_boss)
        moveBossBy(NUDGE * _boss->width(), NUDGE_SECONDS);
    say(line.text, false);
}

// Sends a rat in from the left, and the line's own text is not shown. ratArrived and ratGone carry
// the action on, and the latter asks for the next line. An id that is not a number counts as 0.
void BossDialogScreen::attackRat(const DialogLine& line) {
    const auto rat = addSprite(this);
    const auto picture = rat->addChild(ManagerRats::getRat(truncateToInt(parseNumber(line.id).value_or(0))));
    picture->alignPivot();
    rat->setScale(RAT_START_SCALE);
    rat->setTouchable(false);
    const double halfWidth = picture->width() / 2;
    const double halfHeight = picture->height() / 2;
    // Starts with its right edge at the stage's left edge. The height and scale are tweened
    // together, so the rat's feet stay on the ground while it shrinks from 2.2 to 2.
    rat->setPosition(-halfWidth * RAT_START_SCALE, stageHeight() - halfHeight * RAT_START_SCALE);
    tween(rat, RAT_ENTRY_SECONDS)
        .to(prop::x, stageWidth() / 2)
        .to(prop::y, stageHeight() - halfHeight * RAT_SCALE)
        .to(prop::scale, RAT_SCALE)
        .onComplete(callback(&BossDialogScreen::ratArrived, rat));
}

void BossDialogScreen::ratArrived(const Ref<Sprite>& rat) {
    flash(WHITE, RAT_FLASH_SECONDS);
    if (_boss) {
        const double recoil = NUDGE * _boss->width();
        // Read before either tween starts, so that the second one brings the boss back to where it
        // stood. The rat waits out both, 0.5 seconds, and is gone 0.8 seconds after its arrival.
        const double home = _boss->x();
        tween(_boss, RECOIL_SECONDS).to(prop::x, home + recoil);
        tween(_boss, RECOIL_SECONDS).delay(RECOIL_SECONDS).to(prop::x, home);
    }
    tween(rat, RAT_EXIT_SECONDS)
        .delay(2 * RECOIL_SECONDS)
        .to(prop::alpha, 0)
        .to(prop::x, rat->x() - rat->width())
        .onComplete(callback(&BossDialogScreen::ratGone, rat));
}

void BossDialogScreen::ratGone(const Ref<Sprite>& rat) {
    rat->destroy();
    ++_lineNumber;
    askLine();
}

void BossDialogScreen::response(const DialogLine& line) {
    if (_boss)
        moveBossBy(-NUDGE * _boss->width(), NUDGE_SECONDS);
    say(line.text, true);
}

// Shows no text: the next line is asked for when the boss has faded, or at once if there is no
// boss left.
void BossDialogScreen::die(const DialogLine&) {
    if (!_boss) {
        bossDied();
        return;
    }
    tween(_boss, DIE_SECONDS).to(prop::alpha, 0).onComplete(callback(&BossDialogScreen::bossDied));
}

void BossDialogScreen::bossDied() {
    if (_boss)
        _boss->destroy();
    // Later steps test this pointer, so actions and exits pass over a boss that has died.
    _boss = nullptr;
    ++_lineNumber;
    askLine();
}

void BossDialogScreen::centerPerso2WithPotion(const DialogLine& line) {
    if (_potion)
        tween(_potion, POTION_RISE_SECONDS).to(prop::scale, POTION_CENTRED_SCALE);
    double dx = 0;
    if (_zuvo) {
        const double width = _zuvo->width();
        // For a host 200 wide, the host goes to 150 left of the stage's middle and the bubble
        // moves 150 to the right.
        tween(_zuvo, ZUVO_CENTRE_SECONDS).to(prop::x, stageWidth() / 2 - ZUVO_CENTRED * width);
        dx = ZUVO_CENTRED * width;
    }
    say(line.text, false, Point{dx, 0});
}

// Shakes the potion, then lets potionTransformed put a new boss in place of the host. The line's
// id picks the picture, "7" giving "boss_7"; without one the finale's boss is used.
void BossDialogScreen::fadePerso2WithPotion(const DialogLine& line) {
    const std::string picture = "boss_" + (line.id.empty() ? std::to_string(BossVO::FINALE) : line.id);
    if (!_potion)
        showPotion({});
    double elapsed = 0;
    for (const ShakeStep& step : SHAKE) {
        Tween& shake = tween(_potion, SHAKE_STEP_SECONDS)
                           .delay(elapsed)
                           .to(prop::scaleX, step.scaleX * POTION_SCALE)
                           .to(prop::scaleY, step.scaleY * POTION_SCALE);
        if (step.degrees)
            shake.to(prop::rotation, radians(*step.degrees));
        elapsed += SHAKE_STEP_SECONDS;
    }
    // The change is scheduled inside the callback, so its 1.5 seconds count from the moment the
    // particles arrive. If they come as null, the burst and its flash are left out but the change
    // still takes place.
    ParticleManager::getInstance().getOrLoadParticle(
        StaticParticle::POTION, callback([picture](BossDialogScreen& self, const Ref<ParticleSystem>& particles) {
            self.potionBurst(particles);
            gpuDelayCall(self.callback(&BossDialogScreen::potionTransformed, particles, picture),
                         TRANSFORMATION_SECONDS);
        }));
    say(line.text, false);
}

void BossDialogScreen::potionBurst(const Ref<ParticleSystem>& particles) {
    if (!particles || !_potion)
        return;
    particles->setSpeed(particles->speed() * PARTICLE_SPEED_FACTOR);
    // The pivot lies at 0.7 of the height, so this is the upright bottle's top edge.
    particles->setPosition(_potion->x(), _potion->y() - POTION_ANCHOR * _potion->height());
    particles->setTouchable(false);
    addChildAt(particles, childIndex(_bubble));
    displayClock().add(particles);
    particles->start(PARTICLE_SECONDS);
    gpuDelayCall(callback(&BossDialogScreen::flash, Color(TRANSFORMATION_FLASH), TRANSFORMATION_FLASH_SECONDS),
                 TRANSFORMATION_FLASH_DELAY);
}

void BossDialogScreen::potionTransformed(const Ref<ParticleSystem>& particles, const std::string& bossPicture) {
    if (particles)
        particles->destroy();
    if (_potion)
        _potion->destroy();
    if (_zuvo)
        _zuvo->remove();
    _potion = nullptr;
    _zuvo = nullptr;
    showBackground(BossVO::FINALE_MAP, FINALE_TINT);

    const auto figure = make<Image>(sharedQueuedPicture(bossPicture));
    figure->setScale(TRANSFORMED_SCALE * DisplayScale::ratioXHDToCurrent);
    const auto transformed = make<QuadBatch>();
    transformed->add(figure);
    transformed->setPivot(transformed->localBounds().width / 2, 0);
    transformed->setPosition(stageWidth() / 2 - ZUVO_CENTRED * transformed->width(),
                             stageHeight() - transformed->height());
    transformed->setTouchable(false);
    addChildAt(transformed, childIndex(_bubble));
    // From here on the new figure is the boss, so later actions and exits move this one.
    _boss = transformed;
}

// Covers the stage with a colour that rises to full alpha in the first half of the time and fades
// in the second, then destroys the cover. Touches pass through it.
void BossDialogScreen::flash(Color color, double seconds) {
    const auto cover = addQuad(this, stageRect(), color, 0);
    cover->setTouchable(false);
    tween(cover, seconds / 2).to(prop::alpha, 1);
    tween(cover, seconds / 2).delay(seconds / 2).to(prop::alpha, 0).onComplete(callback([cover](BossDialogScreen&) {
        cover->destroy();
    }));
}

// May run more than once, from endLines and again from tearDown; the cleared stage pointer makes
// later calls skip the touch listeners.
void BossDialogScreen::stopListening() {
    Ticker::getInstance().removeListener(this);
    if (_touchStage)
        _touchStage->removeEventListenersOf(*this, TouchEvent::ENDED);
    _touchStage = nullptr;
}

/// The scene takes no more taps, and its texts go.
void BossDialogScreen::endLines() {
    stopListening();
    if (_dialogText)
        _dialogText->setVisible(false);
    if (_continueText)
        _continueText->setVisible(false);
}

// Needs a boss, which the callers check. The pivot counts because the transformed figure has its
// own at mid-width: at the stage's width alone, half of it would still show.
double BossDialogScreen::bossOffStageX() const {
    return stageWidth() + _boss->pivotX() * _boss->scaleX();
}

void BossDialogScreen::hideBoss() {
    endLines();
    tween(_bubble, LEAVE_SECONDS).to(prop::scale, 0);
    if (_boss)
        tween(_boss, LEAVE_SECONDS).to(prop::x, bossOffStageX());
}

void BossDialogScreen::showDuelResult(const PlayersVO& players, const GameResult& result) {
    endLines();
    if (_boss) {
        tween(_boss, RESULT_EXIT_SECONDS).to(prop::x, bossOffStageX()).onComplete(callback([](BossDialogScreen& self) {
            // hide looks at this flag, so it does not wait for a boss that has already left.
            self._boss->setVisible(false);
        }));
    }
    // A pop or stretch still under way would go on changing the bubble while it slides out. The
    // panel is built only when that slide is complete.
    displayClock().removeTweens(_bubble);
    tween(_bubble, RESULT_EXIT_SECONDS)
        .to(prop::x, -bubbleWidth())
        .onComplete(callback(&BossDialogScreen::buildResultPanel, players, result));
}

void BossDialogScreen::buildResultPanel(const PlayersVO& players, const GameResult& result) {
    _bubble->setVisible(false);
    _resultLayer = addSprite(this);
    _resultPanel = own<UIBossDuelResult>(_resultLayer, _record, players, result);
    _resultPanel->addEvent(UIBossDuelResult::SHOW_REWARD, getEvent(SHOW_REWARD));
    _resultPanel->addEvent(UIBossDuelResult::RETURN_MAP, getEvent(RETURN_MAP));
    _resultPanel->addEvent(UIBossDuelResult::RESTART, getEvent(RESTART));
    _resultPanel->addEvent(UIBossDuelResult::SHARE, getEvent(ON_SHARE));
    _resultPanel->initialize();
    // Asked for last: showBossHud does nothing without a panel, so even an immediate answer finds
    // it ready. The panel is not shown until then.
    callEvent(GET_BOSS_PORTRAIT);
}

void BossDialogScreen::showBossHud(const Ref<Texture>& portrait) {
    if (!_resultPanel)
        return;
    _resultPanel->showBossPortrait(portrait);
    _resultPanel->show();
}

// Takes the panel's place on the screen. A second call destroys the former card and then its layer
// before it builds new ones.
void BossDialogScreen::showBossReward(const BossRewardVO& reward) {
    if (_resultPanel)
        _resultPanel->hide();
    if (_reward)
        _reward->destroy();
    if (_rewardLayer)
        _rewardLayer->destroy();
    _rewardLayer = addSprite(this);
    _reward = own<UIGainCard>(addSprite(_rewardLayer), reward.card, popupContainer, true, reward.id);
    _reward->addEvent(UIGainCard::CONTINUE, getEvent(RETURN_MAP));
    _reward->addEvent(UIGainCard::SHARE, getEvent(ON_SHARE));
}

// Completes once the boss has slid out; the backdrop and bubble take the same 0.3 seconds. With no
// boss, or one already hidden, it completes at once.
BasicStView& BossDialogScreen::hide() {
    endLines();
    if (_background)
        tween(_background, LEAVE_SECONDS).to(prop::alpha, 0);
    if (_bubble)
        tween(_bubble, LEAVE_SECONDS).to(prop::scale, 0);
    if (_boss && _boss->visible()) {
        tween(_boss, LEAVE_SECONDS).to(prop::x, bossOffStageX()).onComplete(callback(&BossDialogScreen::leftScene));
    } else {
        leftScene();
    }
    return *this;
}

void BossDialogScreen::leftScene() {
    hideComplete();
}

// Stops the listening before the base class takes the view down, so that no tick or tap reaches a
// screen half gone.
void BossDialogScreen::tearDown() {
    stopListening();
    _record = nullptr;
    _zuvo = nullptr;
    _potion = nullptr;
    StNavigationView::tearDown();
}

} // namespace game
