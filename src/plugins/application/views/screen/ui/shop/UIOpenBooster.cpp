/*
 * Runs the opening as a chain of callbacks: the atlas load leads to open, the background's tween
 * to the burst, the end of the burst to the cards, and the first card's tween to the buttons. When
 * the atlas fails or the animation is not ready, the chain goes from the background straight to
 * the cards. From then on _index names the card in front, and move alone changes it, sliding the
 * row and refreshing the arrows and the counter. Share and Continue leave as events.
 */
#include "plugins/application/views/screen/ui/shop/UIOpenBooster.h"

#include "clips/UIRigmesh.h"
#include "fw/tools/audio/AudioEngine.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/screen/ui/boss/BossDrawing.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/effects/UIRayon.h"

namespace game {
namespace {

constexpr double APPEAR_SECONDS = 0.35;
constexpr double MOVE_SECONDS = 0.5;
constexpr double SOUND_DELAY = 0.5;
constexpr double CURRENT_SCALE = 1.5;
constexpr double NAV_BUTTON_SCALE = 1.5;
constexpr double FADED_ALPHA = 0.1;
constexpr int TITLE_SIZE = 64;
constexpr int NAME_SIZE = 48;
constexpr double BUTTON_BOTTOM_MARGIN = 40;
constexpr double BUTTON_GAP = 20;

/// Sizes on the design canvas are four times those of the layout that text styles take.
TextStyle boldWhite(int designSize) {
    // A design size of 64 becomes 16, and 48 becomes 12.
    return {.size = designSize / 4, .color = WHITE, .align = HAlign::Center, .bold = true};
}

// The index counts from zero: index 0 of 5 reads "1/5".
std::string counterText(std::size_t index, std::size_t count) {
    return std::to_string(index + 1) + "/" + std::to_string(count);
}

} // namespace

UIOpenBooster::UIOpenBooster(Ref<Container> dpo, Cards cards, std::string type, bool withShare)
    : BasicStUI(std::move(dpo), false), _cards(std::move(cards)), _type(std::move(type)), _withShare(withShare) {}

void UIOpenBooster::setUp() {
    BasicStUI::setUp();
    // Without its pictures the booster does not burst, and the cards come at once.
    loadAtlas(ATLAS, callback(&UIOpenBooster::open, true),
              {.subPath = "animations", .onFailure = callback(&UIOpenBooster::open, false)});
}

void UIOpenBooster::open(bool withAnimation) {
    // The load can end after the view has gone, and then there is no ui left to draw on.
    if (!ui)
        return;
    showBackground();
    const Ref<Image> title =
        addAt(uiContainer(), makeText(GetTrad::getString("SHOP_POPUP_GETBOOSTER_TITLE"), boldWhite(TITLE_SIZE)));
    centerHorizontally(title, stageWidth() / 2);
    // Below the header, which stays over the overlay.
    title->setY(UIAlign::getInstance().getNavigationAlign().headerHeight);
    title->setAlpha(0);
    tween(title, APPEAR_SECONDS).to(prop::alpha, 1);

    // onBackgroundShown finds no _animation then and goes on to the cards, so the opening does not
    // stall here.
    if (!withAnimation)
        return;
    const auto stand = addSprite(uiContainer(), stageWidth() / 2, stageHeight() / 2);
    stand->setTouchable(false);
    _animation = own<clips::UIRigmesh>(stand, ATLAS);
    // The burst itself starts in onBackgroundShown, once the background has finished growing.
    _animation->addEventListener(clips::UIRigmesh::ANIMATION_COMPLETE, callback(&UIOpenBooster::onAnimationComplete));
}

void UIOpenBooster::showBackground() {
    const auto background = addAt(uiContainer(), make<Image>(sharedQueuedPicture("fond1")));
    background->setBlendMode(BlendMode::None);
    background->setSize(stageWidth(), stageHeight());
    // The pivot is in texture pixels, unscaled. With it in the middle, the picture grows from the
    // centre of the stage.
    background->setPivot(background->texture()->width() / 2, background->texture()->height() / 2);
    background->setPosition(stageWidth() / 2, stageHeight() / 2);
    // setSize has turned the stage's size into scales. They are read here, before the picture is
    // halved, to serve as the tween's goal: a full scale of 2 starts at 1 and grows back to 2.
    const double fullScaleX = background->scaleX();
    const double fullScaleY = background->scaleY();
    background->setScale(fullScaleX / 2, fullScaleY / 2);
    background->setAlpha(0);
    tween(background, APPEAR_SECONDS)
        .to(prop::scaleX, fullScaleX)
        .to(prop::scaleY, fullScaleY)
        .to(prop::alpha, 1)
        .ease(Ease::Out)
        .onComplete(callback(&UIOpenBooster::onBackgroundShown));
}

void UIOpenBooster::onBackgroundShown() {
    // The atlas is here by now, so a player that is not ready never will be: its skeleton is damaged, and the
    // animation would never end.
    if (!_animation || !_animation->isReady())
        return showCards();
    gpuDelayCall([] { AudioEngine::playSound("animBooster"); }, SOUND_DELAY);
    _animation->content()->setVisible(true);
    if (!_animation->isPlaying())
        _animation->play();
}

void UIOpenBooster::onAnimationComplete() {
    if (!ui)
        return;
    showCards();
    _animation->stop();
    _animation->content()->setVisible(false);
}

void UIOpenBooster::showCards() {
    // Over the background alone: light behind the title and the cards, not over their words.
    const auto rays = addSprite(uiContainer(), stageWidth() / 2, stageHeight() / 2);
    // Index 0 is the background, which open adds before the title, so index 1 slips the rays
    // between the two.
    uiContainer()->addChildAt(rays, 1);
    own<UIRayon>(rays);
    buildCards();
}

void UIOpenBooster::buildCards() {
    if (_cards.empty()) {
        // Nothing came out: Continue alone lets the player go on.
        _withShare = false;
        addEndButtons();
        return;
    }
    buildCardRow();
    const Ref<Sprite>& first = _cardSprites.front();
    // The half size has to be set before buildCounter, which divides the height by 0.5 to find the
    // full one.
    first->setScale(0.5);
    first->setAlpha(0);
    if (_cards.size() > 1)
        buildCounter(*first);
    AudioEngine::playSound("magicEffect");
    tween(first, MOVE_SECONDS)
        .to(prop::scaleX, CURRENT_SCALE)
        .to(prop::scaleY, CURRENT_SCALE)
        .to(prop::alpha, 1)
        .ease(Ease::Out)
        .onComplete(callback(&UIOpenBooster::showButtons));
}

/// Each card with its name above it, a quarter of the stage apart, the first one in the middle.
void UIOpenBooster::buildCardRow() {
    // The row starts on the middle of the stage with card 0 at its origin. On a stage 1200 wide
    // the cards stand at 0, 300 and 600 within the row, and move shifts the whole row to bring one
    // of them to the middle.
    _row = addSprite(uiContainer(), stageWidth() / 2, stageHeight() / 2);
    _row->setName("boosterRow");
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const auto holder = addSprite(_row, stageWidth() / 4 * static_cast<double>(i));
        const auto card = addAt(holder, make<UICard>(_cards[i]));
        const Ref<Image> name =
            addText(holder, GetTrad::getString("CARD" + std::to_string(_cards[i]->cid) + "_TITLE", "cards"),
                    boldWhite(NAME_SIZE));
        centerHorizontally(name, 0);
        // The bottom of the name meets the top of the card, and both scale together as children of
        // the holder.
        name->setY(card->bounds().y - name->height());
        _cardSprites.push_back(holder);
    }
}

/// Under the card as it stands once grown, so that it covers none of its values; `first` is still at half size.
void UIOpenBooster::buildCounter(const Sprite& first) {
    _counter = addText(uiContainer(), counterText(0, _cards.size()), boldWhite(NAME_SIZE));
    centerHorizontally(_counter, stageWidth() / 2);
    // A holder 200 high at half size is 400 at full size and 600 once grown, so the counter starts
    // 300 below the middle of the stage, plus a quarter of its own height.
    _counter->setY(stageHeight() / 2 + first.height() / 0.5 * CURRENT_SCALE / 2 + _counter->height() / 4);
}

void UIOpenBooster::showButtons() {
    if (_cards.size() > 1)
        addCarouselButtons();
    addEndButtons();
}

void UIOpenBooster::addCarouselButtons() {
    // Each button sits in a holder that carries its size and mirror, for a pressed button sets its own scale.
    const Ref<Texture> arrow = GpuAssets::getTexture("mapNavBtn");
    const auto previousHolder = addSprite(uiContainer());
    const auto nextHolder = addSprite(uiContainer());
    _previous = own<BtnWhiskora>(addSprite(previousHolder), arrow, callback(&UIOpenBooster::previous));
    _next = own<BtnWhiskora>(addSprite(nextHolder), arrow, callback(&UIOpenBooster::next));
    previousHolder->setScale(NAV_BUTTON_SCALE);
    // The negative horizontal scale mirrors the shared arrow texture to point the other way.
    nextHolder->setScale(-NAV_BUTTON_SCALE, NAV_BUTTON_SCALE);
    // Measured after scaling, and used for both arrows. Their x is the button's middle: with a
    // half width of 60 the left one slides from -60 to 80, which leaves 20 between its edge and
    // the stage's.
    const double halfWidth = previousHolder->width() / 2;
    const double y = stageHeight() / 2 - previousHolder->height() / 2;
    previousHolder->setPosition(-halfWidth, y);
    nextHolder->setPosition(stageWidth() + halfWidth, y);
    tween(previousHolder, MOVE_SECONDS).to(prop::x, halfWidth + BUTTON_GAP).ease(Ease::Out);
    tween(nextHolder, MOVE_SECONDS).to(prop::x, stageWidth() - halfWidth - BUTTON_GAP).ease(Ease::Out);
    // Fades the left arrow from the start when the first card is in front.
    updateCarousel();
}

void UIOpenBooster::addEndButtons() {
    const double gap = ScaleFactor::resize(BUTTON_GAP);
    _continue = own<BtnBuilder>(uiContainer(), GetTrad::getString("BUTTON_CONTINUE"), callback(&UIOpenBooster::close),
                                BtnBuilder::TYPE_65_VERT);
    const double y = stageHeight() - _continue->height() / 2 - ScaleFactor::resize(BUTTON_BOTTOM_MARGIN);
    _continue->move(stageWidth() + _continue->width(), y);
    // Beside Share, the two buttons keep a gap on each side of the middle. On a stage 1200 wide
    // with a gap of 20, a Continue 300 wide stops at 770 and its left edge at 620. Alone, it stops
    // in the middle.
    const double continueX = _withShare ? stageWidth() / 2 + _continue->width() / 2 + gap : stageWidth() / 2;
    tween(_continue->ui, MOVE_SECONDS).to(prop::x, continueX).ease(Ease::Out);
    if (!_withShare)
        return;
    _share = own<BtnBuilder>(uiContainer(), GetTrad::getString("BUTTON_SHARE"), callback(&UIOpenBooster::share),
                             BtnBuilder::TYPE_65_BLEU);
    _share->move(-_share->width(), y);
    tween(_share->ui, MOVE_SECONDS).to(prop::x, stageWidth() / 2 - _share->width() / 2 - gap).ease(Ease::Out);
}

void UIOpenBooster::next() {
    // Adding to the index rather than subtracting from the size keeps the unsigned comparison
    // right for an empty list, where size() - 1 would wrap to a huge number.
    if (_index + 1 < _cards.size())
        move(_index + 1);
}

void UIOpenBooster::previous() {
    if (_index > 0)
        move(_index - 1);
}

// The index must lie within _cards; next and previous check that. They are public and may be
// called before the row is built, hence the test for empty sprites.
void UIOpenBooster::move(std::size_t index) {
    if (_cardSprites.empty())
        return;
    AudioEngine::playSound("woosh");
    // The card in front shrinks before _index changes, for afterwards the index names the new one.
    tween(_cardSprites[_index], MOVE_SECONDS).to(prop::scaleX, 1).to(prop::scaleY, 1).ease(Ease::Out);
    _index = index;
    tween(_cardSprites[_index], MOVE_SECONDS)
        .to(prop::scaleX, CURRENT_SCALE)
        .to(prop::scaleY, CURRENT_SCALE)
        .ease(Ease::Out);
    // The row moves left by a quarter of the stage per card. On a stage 1200 wide, index 2 puts
    // the row at 0, and card 2, at 600 within it, lands in the middle.
    const double rowX = std::round(stageWidth() / 2 - stageWidth() / 4 * static_cast<double>(_index));
    tween(_row, MOVE_SECONDS).to(prop::x, rowX).ease(Ease::Out);
    updateCarousel();
}

void UIOpenBooster::updateCarousel() {
    const auto enable = [](const Ref<BtnWhiskora>& button, bool enabled) {
        button->enabled = enabled;
        button->ui->setTouchable(enabled);
        button->ui->setAlpha(enabled ? 1 : FADED_ALPHA);
    };
    // The arrows and the counter are missing for a single card, and the arrows also until the
    // first card has grown, so each is tested.
    if (_previous)
        enable(_previous, _index > 0);
    if (_next)
        enable(_next, _index + 1 < _cards.size());
    if (_counter) {
        redrawText(*_counter, counterText(_index, _cards.size()), boldWhite(NAME_SIZE));
        // The new text can be wider than the old, as from "9/10" to "10/10", so it is centred
        // again.
        centerHorizontally(_counter, stageWidth() / 2);
    }
}

void UIOpenBooster::share() {
    // Without a listener the button stays as it is; _share is null when sharing is off.
    if (!eventExist(SHARE) || !_share)
        return;
    _share->hide();
    // Share can be pressed while Continue is still sliding in, and a tween left running would pull
    // it away from the middle.
    displayClock().removeTweens(_continue->ui);
    _continue->setX(stageWidth() / 2);
    const bool promo = _type == "promo";
    WhiskoraShareVO post(Datas::URL_TAB, replaceAll(GetTrad::getString(promo ? "SHAREFB_GETPROMOCARD_TITLE"
                                                                             : "SHAREFB_BUY_BOOSTER_TITLE"),
                                                    "%2$@", GetTrad::getString("APPLICATION_NAME")));
    post.description = GetTrad::getString("SHAREFB_DESCRIPTION");
    // The type is part of the picture's name: "booster" gives images/share_buy_booster.png, so a
    // new type needs its own picture.
    post.picture = Datas::URL_BASE + "images/share_buy_" + _type + ".png";
    post.type = promo ? "buyPromo" : "buyBooster";
    post.insightType = promo ? 9 : 8;
    callEvent(SHARE, post);
}

void UIOpenBooster::close() {
    callEvent(CLOSE);
}

} // namespace game
