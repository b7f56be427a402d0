/*
 * Stages the winning of a card, each step started by the end of the one before: atlas load, title
 * slide, gain clip, card over turning rays, then the buttons. A missing atlas or a clip that
 * cannot be built skips straight to the card, so the sequence still reaches its buttons. From a
 * certain boss on, a rating popup may hold the buttons back until it closes. The outcome leaves as
 * a CONTINUE or SHARE event. A boss id of -1 means no boss, and changes the backdrop.
 */
#include "plugins/application/views/screen/ui/reward/UIGainCard.h"

#include "clips/ClipImporter.h"
#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/audio/StaticSound.h"
#include "fw/tools/loggers/Log.h"
#include "platform/data/Strings.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/popup/push/NotationPushPopup.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/effects/UIRayon.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

constexpr const char* ATLAS = "animGain";
constexpr const char* CARD_SOUND = "magicEffect";
constexpr double COVER_ALPHA = 0.8;
constexpr double TOP_TITLE_Y = 30;
constexpr double LOW_TITLE_Y = 180;
constexpr double TITLE_SECONDS = 0.6;
constexpr double BAND_PADDING = 4;
constexpr double BAND_ALPHA = 0.6;
constexpr double GAIN_SOUND_DELAY = 0.5;
/// The clip's tail is cut: the card comes as soon as this share of its frames has played.
constexpr double GAIN_CUT = 0.9;
constexpr double CARD_START_SCALE = 0.5;
constexpr double CARD_SECONDS = 0.5;
constexpr double BUTTON_MARGIN = 70;
constexpr double BUTTON_GAP = 35;
constexpr double BUTTON_SECONDS = 0.5;
constexpr int SHARE_INSIGHT = 1;
/// The store rating is asked for only from this boss's reward on, once a player has come a fair way.
constexpr int FIRST_RATED_BOSS = 6;
constexpr double NOTATION_DELAY = 2;
/// The rat's name over its card: large, cream in the ink's thick outline, so that it reads on the pale rays.
constexpr int NAME_SIZE = 15;
constexpr Color NAME_COLOR = 0xFFF3D6;
constexpr Color NAME_OUTLINE = 0x1C0A14;
constexpr double NAME_OUTLINE_WIDTH = 6;
constexpr double NAME_GAP = 6;

} // namespace

UIGainCard::UIGainCard(Ref<Container> container, Ref<Card> card, Ref<Container> popupContainer, bool withShare,
                       int bossId, bool topTitle)
    : BasicStUI(std::move(container), false), _card(std::move(card)), _popupContainer(std::move(popupContainer)),
      _withShare(withShare), _bossID(bossId), _topTitle(topTitle) {}

// Success and failure both lead to `reveal`, with a flag for whether the clip can play. The
// definition is kept because `playGain` needs it again.
void UIGainCard::setUp() {
    BasicStUI::setUp();
    // The largest definition is never loaded for this one animation.
    _definition = DisplayScale::isSD() ? "SD" : "HD";
    // Without its pictures the gain does not play, and the card comes as soon as the title is in.
    loadAtlas(ATLAS, callback(&UIGainCard::reveal, true),
              {.definition = _definition, .useClipData = true, .onFailure = callback(&UIGainCard::reveal, false)});
}

void UIGainCard::reveal(bool withGain) {
    _withGain = withGain;
    if (_bossID == -1) {
        const auto cover = addQuad(uiContainer(), stageRect(), BLACK, COVER_ALPHA);
        cover->setName("gainCover");
    }
    // Added before the title so that it lies beneath it, but sized further down, as its height
    // depends on the title's. A title 40 high with a padding of 8 gets a band of 56.
    const auto band = _bossID == -1 ? nullptr : addQuad(uiContainer(), {}, BLACK, 0);
    _title = addText(uiContainer(), GetTrad::getString("BOSS_WIN_CARD_NEW_TITLE", "story"),
                     {.size = 20, .color = 0x00FF00, .bold = true});
    _title->setPosition(-_title->width(), ScaleFactor::resize(_topTitle ? TOP_TITLE_Y : LOW_TITLE_Y));
    if (band) {
        // Over the boss's room the title gets a dark band of its own, so that the picture does not eat its letters.
        const double pad = ScaleFactor::resize(BAND_PADDING);
        band->setTouchable(false);
        band->setLocalSize(stageWidth(), _title->height() + 2 * pad);
        band->setPosition(0, _title->y() - pad);
        tween(band, TITLE_SECONDS).to(prop::alpha, BAND_ALPHA);
    }
    // The title starts just off the left edge: 300 wide on a stage of 1000, it slides from -300 to
    // 350.
    tween(_title, TITLE_SECONDS)
        .to(prop::x, wholeHalf(stageWidth() - _title->width()))
        .ease(Ease::Out)
        .onComplete(callback(&UIGainCard::playGain));
}

void UIGainCard::playGain() {
    if (!_withGain)
        return showCard();
    gpuDelayCall(callback([](UIGainCard&) { AudioEngine::playSound(StaticSound::fx_animGain); }), GAIN_SOUND_DELAY);
    const Xml clip = GpuAssets::getXML(ATLAS);
    try {
        // The second argument follows the definition loaded in `setUp`, so the two must change
        // together.
        _gain = ClipImporter::importFromATF(clip, _definition == "SD" ? 2 : 1);
    } catch (const std::exception& error) {
        // The player still gets the card when the clip fails; only the animation is lost.
        Log::e(std::string("The gain animation cannot be built: ") + error.what(), this);
        showCard();
        return;
    }
    _gain->setPosition(stageWidth() / 2, stageHeight() / 2);
    _gain->setTouchable(false);
    uiContainer()->addChild(_gain);
    // The clip advances through this clock, and `onGainFrame` watches it for the cut.
    displayClock().add(_gain);
    _gain->addEventListener(NodeEvent::ENTER_FRAME, callback(&UIGainCard::onGainFrame));
    _gain->playFrom(1);
}

// In a clip of 100 frames, frame 90 still returns and frame 91 goes on to the card. The null check
// keeps a late frame event from showing the card twice.
void UIGainCard::onGainFrame() {
    if (!_gain || _gain->currentFrame() <= GAIN_CUT * _gain->totalFrames())
        return;
    _gain->stop();
    displayClock().remove(_gain);
    _gain->destroy();
    _gain = nullptr;
    showCard();
}

void UIGainCard::showCard() {
    _raysLayer = make<Sprite>();
    _raysLayer->setPosition(stageWidth() / 2, stageHeight() / 2);
    _raysLayer->setTouchable(false);
    // Index 0 puts the rays behind everything added so far, the title and any cover or band
    // included.
    uiContainer()->addChildAt(_raysLayer, 0);
    _rays = own<UIRayon>(_raysLayer);

    AudioEngine::playSound(CARD_SOUND);
    _cardContainer = addSprite(uiContainer(), stageWidth() / 2, stageHeight() / 2);
    _cardContainer->setName("gainCard");
    // Without a card the empty container still plays its tween, since its end is what brings the
    // buttons.
    if (_card) {
        _cardWidget = _cardContainer->addChild(make<UICard>(_card));
        const Ref<Node> face = _cardWidget;
        const Rect bounds = face->bounds();
        // Centres what is drawn, not the origin, on the container. With x at 0 and bounds from
        // -10, 120 wide, x becomes -50 and the bounds run from -60 to 60.
        face->setPosition(face->x() - bounds.x - bounds.width / 2, face->y() - bounds.y - bounds.height / 2);
        const auto name =
            addText(_cardContainer, GetTrad::getString("CARD" + std::to_string(_card->cid) + "_TITLE", "cards"),
                    {.size = NAME_SIZE,
                     .color = NAME_COLOR,
                     .outline = TextOutline{.width = ScaleFactor::resize(NAME_OUTLINE_WIDTH), .color = NAME_OUTLINE}});
        // Measured from the centred card's top edge: a card 300 high, a name of 30 and a gap of 12
        // put the name at -192.
        name->setPosition(-name->width() / 2, -bounds.height / 2 - name->height() - ScaleFactor::resize(NAME_GAP));
    }
    // Scaling the container makes card and name grow together about the middle of the stage.
    _cardContainer->setScale(CARD_START_SCALE);
    _cardContainer->setAlpha(0);
    tween(_cardContainer, CARD_SECONDS)
        .to(prop::scale, 1)
        .to(prop::alpha, 1)
        .ease(Ease::Out)
        .onComplete(callback(&UIGainCard::onCardSettled));
}

// Boss 5, or no boss at all, goes straight to the buttons without asking
// `checkIfMustPushNotation`. From boss 6 on, its answer decides.
void UIGainCard::onCardSettled() {
    if (_bossID >= FIRST_RATED_BOSS && NotationPushPopup::checkIfMustPushNotation())
        gpuDelayCall(callback(&UIGainCard::showNotation), NOTATION_DELAY);
    else
        showButtons();
}

void UIGainCard::showNotation() {
    _notationPopup = make<NotationPushPopup>(_popupContainer, make<Sprite>());
    // Closing the popup is the one way on to the buttons from here.
    _notationPopup->onClose = callback(&UIGainCard::showButtons);
    PopupManager::getInstance().addPopup(_notationPopup, false);
}

void UIGainCard::showButtons() {
    // The popup is closed by now, so it is forgotten and `tearDown` does not destroy it.
    _notationPopup = nullptr;
    const auto share = own<BtnBuilder>(uiContainer(), GetTrad::getString("BUTTON_SHARE"),
                                       callback(&UIGainCard::onShare), BtnBuilder::TYPE_65_BLEU);
    const auto next = own<BtnBuilder>(uiContainer(), GetTrad::getString("BUTTON_CONTINUE"),
                                      callback(&UIGainCard::onContinue), BtnBuilder::TYPE_65_VERT);
    _shareButton = share->ui;
    _continueButton = next->ui;
    _shareButton->setName("btnGainShare");
    _continueButton->setName("btnGainContinue");
    _shareButton->setVisible(_withShare);
    const double y = stageHeight() - _continueButton->height() / 2 - ScaleFactor::resize(BUTTON_MARGIN);
    const double gap = ScaleFactor::resize(BUTTON_GAP);
    // Both buttons start beyond the stage's sides and meet around its middle. On a stage of 1000,
    // with buttons 200 wide and a gap of 40, they stop at x 360 and 640.
    _shareButton->setPosition(-_shareButton->width(), y);
    _continueButton->setPosition(stageWidth() + _continueButton->width(), y);
    tween(_shareButton, BUTTON_SECONDS).to(prop::x, stageWidth() / 2 - _shareButton->width() / 2 - gap).ease(Ease::Out);
    tween(_continueButton, BUTTON_SECONDS)
        .to(prop::x, stageWidth() / 2 + _continueButton->width() / 2 + gap)
        .ease(Ease::Out);
}

void UIGainCard::onContinue() {
    callEvent(CONTINUE);
}

// The numbered placeholders are filled by plain text replacement, so a translation must keep them
// exactly as spelled here. The picture is found by card id: 12 gives images/rats/12.png under the
// base address.
WhiskoraShareVO UIGainCard::sharePost(const Card& card) {
    const std::string name = GetTrad::getString("CARD" + std::to_string(card.cid) + "_TITLE", "cards");
    std::string text = replaceAll(GetTrad::getString("SHAREFB_GAME_NEWRAT"), "%2$@", name);
    text = replaceAll(text, "%3$@", GetTrad::getString("APPLICATION_NAME"));
    WhiskoraShareVO post(Datas::URL_TAB, text);
    post.description = GetTrad::getString("SHAREFB_DESCRIPTION");
    post.picture = Datas::URL_BASE + "images/rats/" + std::to_string(card.cid) + ".png";
    post.type = "share_bossCard";
    post.insightType = SHARE_INSIGHT;
    return post;
}

// Works once, as it hides the button it checks, and does nothing without a card.
void UIGainCard::onShare() {
    if (!_card || !_shareButton->visible())
        return;
    // The button may still be sliding in, and its tween would overrule the centred position set
    // next.
    displayClock().removeTweens(_continueButton);
    _continueButton->setX(stageWidth() / 2);
    _shareButton->setVisible(false);
    if (_bossID != -1)
        Datas::boss_modificator = -1;
    callEvent(SHARE, sharePost(*_card));
}

// An open popup lives in the popup container, outside this widget's own, so it is destroyed by
// hand.
void UIGainCard::tearDown() {
    if (_notationPopup)
        _notationPopup->destroy();
    _notationPopup = nullptr;
    _card = nullptr;
    _popupContainer = nullptr;
    BasicStUI::tearDown();
}

} // namespace game
