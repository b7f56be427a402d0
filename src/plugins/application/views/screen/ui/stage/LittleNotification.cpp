/*
 * Runs a challenge toast from its making to its exit. Setting it up draws it for its type and,
 * unless it is a refusal, starts a countdown on the shared Ticker, which then calls tick and
 * tickComplete. The buttons, the end of the countdown and outside callers all lead to close, where
 * a flag lets only the first one count. The toast does not take itself off its parent: after the
 * slide out it raises DESTROY_LITTLE_NOTIF for its listeners.
 */
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"

#include "fw/tools/text/UtilsString.h"
#include "platform/ProcessState.h"
#include "platform/data/Strings.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/WhiskoraBackgroundBtn.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr double SLIDE_SECONDS = 0.3;
constexpr Color INK = 0x28101E;
/// Of the background's height, where the line of the countdown stands.
constexpr double COUNTDOWN_AT = 0.58;
constexpr double LABEL_SIZE = 12;
constexpr double LABEL_GAP = 4;

/// Numbers the toasts of a run.
int shownToasts = 0;
// The comma drops whatever keep gives back and yields true, so the call runs while this constant
// is initialised and nobody has to make it.
const bool kept = (platform::ProcessState::keep(shownToasts), true);

} // namespace

// The number is taken before the count goes up: with the count at 3, this toast is 3 and the next
// one 4.
LittleNotification::LittleNotification(std::string_view type, bool queued, std::string playerName, std::string gender)
    : _type(type), _queued(queued), _playerName(std::move(playerName)), _gender(std::move(gender)),
      _numNotif(shownToasts++) {}

void LittleNotification::setUp() {
    SpriteRemovable::setUp();
    setName("toast");
    const auto background = addChild(GraphicsUtils::create2partsImage(GpuAssets::getTexture("challengeNotif")));
    background->setScale(2);
    background->setTouchable(false);
    // Measured after the scaling, so a background 100 wide gives an area 200 wide. The texts,
    // buttons and resting place are all worked out from this area, so it has to be set before
    // them.
    _area = background->bounds();
    drawTexts();

    if (_type == CHALLENGE_REFUSED) {
        const auto button = own<BtnWhiskora>(addSprite(this), GpuAssets::getTexture("PopupClose"),
                                             callback(&LittleNotification::close));
        button->ui->setName("btnClose");
        button->move(_area.width - button->width() / 2, 0);
        // A refusal never joins the Ticker, so it stays until its cross is pressed or someone
        // calls close.
        return;
    }
    if (_type == CHALLENGE_ASKED)
        addAnswerButtons();
    // The countdown ends on the tick that draws 1.
    Ticker::getInstance().addListener(this, _secondsLeft - 1);
}

void LittleNotification::show(double margin) {
    tween(this, SLIDE_SECONDS).to(prop::y, restingY(margin));
}

// On a stage 800 high, a toast 150 high with a margin of 10 rests at 640. Only the background's
// height counts, not buttons that stick out.
double LittleNotification::restingY(double margin) const {
    return stageHeight() - _area.height - margin;
}

Rect LittleNotification::restingBounds(double margin) const {
    const Rect now = bounds();
    // Keeps the distance between the toast's y and the top of its bounds. With y at 800, bounds
    // from 790 and a rest at 640, the result starts at 630, and it comes out the same in the
    // middle of the slide.
    return {now.x, now.y - y() + restingY(margin), now.width, now.height};
}

void LittleNotification::close() {
    // The flag is set and its old value tested in one step, so a second call neither restarts the
    // slide nor announces the end twice.
    if (std::exchange(_isClosed, true))
        return;
    // Without this the countdown could still redraw or give an answer while the toast slides out.
    // The tweens go too, since a slide in under way would compete for y.
    Ticker::getInstance().removeListener(this);
    displayClock().removeTweens(this);
    // Wholly out of sight, whatever margin it stood at.
    tween(this, SLIDE_SECONDS).to(prop::y, stageHeight()).onComplete(callback(&LittleNotification::announceGone));
}

void LittleNotification::tick() {
    destroyAndReset(_countdown);
    const double size = 15 * DisplayScale::coef;
    _countdown = addBitmapText(this, "VezeduRavurBmp",
                               {.width = _area.width,
                                .height = size * 1.25,
                                .text = std::to_string(--_secondsLeft),
                                .size = size,
                                .color = INK,
                                .hAlign = HAlign::Left},
                               0, COUNTDOWN_AT * _area.height);
    // The label's text does not change, so it is made once, on the first tick, while the number is
    // made anew each time. Until that tick the toast has no countdown line.
    if (!_countdownLabel)
        _countdownLabel = addBitmapText(this, "ArialBmp",
                                        {.width = _area.width,
                                         .height = size * 1.25,
                                         .text = GetTrad::getString("CHALLENGE_TOAST_SECONDS_LEFT"),
                                         .size = LABEL_SIZE * DisplayScale::coef,
                                         .color = INK,
                                         .hAlign = HAlign::Left},
                                        0, COUNTDOWN_AT * _area.height);
    placeCountdown();
}

/// The label and its number make one line, centred on the toast.
void LittleNotification::placeCountdown() {
    const double gap = LABEL_GAP * DisplayScale::scale;
    const Rect label = _countdownLabel->bounds();
    const Rect number = _countdown->bounds();
    // On a toast 200 wide, a label of 90, a gap of 4 and a number of 16 take 110, so the label
    // starts at 45 and the number at 139.
    const double left = (_area.width - label.width - gap - number.width) / 2;
    // Bounds need not begin at a node's x, so the difference is taken off to bring the visible
    // left edge to the wanted place.
    _countdownLabel->setX(_countdownLabel->x() - label.x + left);
    _countdown->setX(_countdown->x() - number.x + left + label.width + gap);
}

// A player's own request just closes when time runs out, with no answer raised. The other counting
// types lapse as a refusal, and _endChrono is set first so that listeners can tell this from a
// pressed button.
void LittleNotification::tickComplete() {
    if (_type == ASK_CHALLENGE)
        return close();
    _endChrono = true;
    answer(false);
}

std::string LittleNotification::title() const {
    return GetTrad::getString(_type == ASK_CHALLENGE            ? "CHALLENGEINVIT_POPUP_WAITINGFORFRIENDS_TITLE"
                              : _type == CHALLENGE_ASKED        ? "CHALLENGEINVIT_POPUP_FRIENDSWANTTOPLAY_TITLE"
                              : _type == CHALLENGE_ASKED_REPLAY ? "REVENGE_POPUP_OPPONENTWANTREVENGE_TITLE"
                                                                : "CHALLENGEFAIL_POPUP_DECLINED_TITLE");
}

std::string LittleNotification::message() const {
    if (_type == CHALLENGE_REFUSED)
        return GetTrad::getString("CHALLENGEFAIL_POPUP_DECLINED_DESCRIPTION");
    if (_type == CHALLENGE_ASKED_REPLAY)
        return GetTrad::getString("REVENGE_POPUP_OPPONENTWANTREVENGE_DESCRIPTION");
    if (_type == CHALLENGE_ASKED)
        return replaceFirst(GetTrad::getString("CHALLENGEINVIT_POPUP_FRIENDSWANTTOPLAY_DESCRIPTION"), "%@",
                            _playerName);
    // Only ASK_CHALLENGE should still be here; without a name it gets the text that needs none.
    if (_playerName.empty())
        return GetTrad::getString("REVENGE_POPUP_WAITINGFOROPPONENT_DESCRIPTION");
    // The variants come first, since an underscore in the name would read as one.
    const std::string text = GetTrad::getString("CHALLENGEINVIT_POPUP_WAITINGFORFRIENDS_DESCRIPTION");
    return replaceFirst(UtilsString::replaceStr(text, _gender != "female"), "%@", _playerName);
}

void LittleNotification::drawTexts() {
    addBitmapText(
        this, "VezeduRavurBmp",
        {.width = _area.width, .height = 0.2 * _area.height, .text = title(), .size = 16 * DisplayScale::coef}, 0,
        DisplayScale::scale);
    // Where a countdown follows, the message leaves it room.
    const double share = _type == CHALLENGE_REFUSED ? 0.5 : 0.32;
    addBitmapText(this, "ArialBmp",
                  {.width = 0.8 * _area.width,
                   .height = share * _area.height,
                   .text = message(),
                   .size = 15 * DisplayScale::coef,
                   .color = INK},
                  0.1 * _area.width, _area.height / 4);
}

void LittleNotification::addAnswerButtons() {
    const double width = 0.35 * _area.width;
    const double height = 0.17 * _area.height;
    const auto addButton = [&](const char* name, WhiskoraBackgroundBtn::Colors colors, const char* key, bool accept) {
        const auto button =
            own<BtnWhiskora>(addSprite(this), WhiskoraBackgroundBtn::textureFor(name, width, height, colors, WHITE),
                             callback(&LittleNotification::answer, accept));
        button->ui->setName(name);
        button->setCenteredLabelImage(makeText(
            GetTrad::getString(key), {.format = "genericFormatBig", .maxWidth = 0.8 * width, .maxHeight = height}));
        // On a toast 200 wide the buttons stand at 60 and 140 and are drawn 70 wide, so centred
        // there they leave 10 between them.
        button->move((accept ? 0.7 : 0.3) * _area.width, _area.height - button->height() - 2 * DisplayScale::scale);
    };
    addButton("BtnChallengeRefuse", WhiskoraBackgroundBtn::COLORS_ORANGE, "BUTTON_DECLINE", false);
    addButton("BtnChallengeAccept", WhiskoraBackgroundBtn::COLORS_GREEN, "BUTTON_ACCEPT", true);
}

void LittleNotification::answer(bool accept) {
    // A second close does nothing by itself, but the event below would still go out, so the flag
    // is tested here too. Closing before the dispatch means that listeners already find isClosed
    // true.
    if (_isClosed)
        return;
    close();
    dispatchEvent(accept ? ACCEPT_CHALLENGE : REFUSE_CHALLENGE, refOf(this));
}

void LittleNotification::announceGone() {
    dispatchEvent(DESTROY_LITTLE_NOTIF, refOf(this));
}

} // namespace game
