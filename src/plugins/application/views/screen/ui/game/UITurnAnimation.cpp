/*
 * Draws one banner for each side as a single texture, then shows the right one at each call of
 * `displayTurn`, which adds it to the container, tweens it in, lets it stay, and has it grow, rise
 * and fade before taking it out again. A banner has a parent just for that time, and `playing`
 * relies on this instead of a flag of its own.
 */
#include "plugins/application/views/screen/ui/game/UITurnAnimation.h"

#include "platform/display/RenderTexture.h"
#include "utils/Toolkit.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr Color OWN_COLOR = 0x00FF00;
constexpr Color OPPONENT_COLOR = 0xEA247E;
constexpr Color SHADOW = 0x333333;
constexpr double ENTRANCE_DELAY = 0.2;
constexpr double MOVE_SECONDS = 0.4;
// Delay, entrance, stay and exit add up to 0.2 + 0.4 + 0.5 + 0.4 = 1.5, the header's `SECONDS`.
constexpr double STAY_SECONDS = 0.5;
constexpr double WIDTH = 0.7;
constexpr double HEIGHT = 0.12;
constexpr double CENTRE = 0.85;
constexpr double GROWN = 1.2;
constexpr double RISE = 0.3;

} // namespace

UITurnAnimation::UITurnAnimation(Ref<Sprite> container, int localIndex)
    : BasicStUI(std::move(container)), _localIndex(localIndex) {}

void UITurnAnimation::_buildUI() {
    ui->setName("turnBanner");
    ui->setTouchable(false);
    _own = makeBanner(OWN_COLOR, "VS_TURN_PLAYER");
    _opponent = makeBanner(OPPONENT_COLOR, "VS_TURN_OPPONENT");
}

/// A soft ellipse of the colour with the text and its shadow, drawn once into one texture.
Ref<Image> UITurnAnimation::makeBanner(Color color, const std::string& key) {
    const double width = WIDTH * stageWidth();
    const double height = HEIGHT * stageHeight();
    const auto banner = make<Sprite>();
    const auto glow =
        banner->addChild(GraphicsUtils::createGradientCircle(static_cast<int>(width / 2), color, color, 0.7, 0));
    glow->setSize(width, height);
    const TextStyle style{
        .font = "VezeduRavur", .size = 30, .align = HAlign::Center, .maxWidth = 0.8 * width, .maxHeight = 0.8 * height};
    const std::string text = GetTrad::getString(key);
    auto shadowStyle = style;
    shadowStyle.color = SHADOW;
    // Added before the text so that it lies under it, and centred in a box moved by 5 to show at
    // the lower right.
    const auto shadow = addText(banner, text, shadowStyle);
    centerIn(shadow, {5, 5, width, height});
    centerIn(addText(banner, text, style), {0, 0, width, height});
    const auto image = make<Image>(UtilsDisplayGpu::copyAsTexture(banner));
    // The sprite was needed only as the source of the texture, so it goes once the copy is made.
    UtilsDisplayGpu::destroyGpuUI(banner);
    image->alignPivot();
    image->setTouchable(false);
    return image;
}

Rect UITurnAnimation::band() const {
    const double width = GROWN * WIDTH * stageWidth();
    const double height = GROWN * HEIGHT * stageHeight();
    // On a stage 1000 high the banner is 120, grown 144, and rises 36: the top is 850 - 36 - 72 =
    // 742 and the height 180, down to 922, the grown edge before any rise.
    const double top = CENTRE * stageHeight() - RISE * HEIGHT * stageHeight() - height / 2;
    return {(stageWidth() - width) / 2, top, width, height + RISE * HEIGHT * stageHeight()};
}

bool UITurnAnimation::playing() const {
    return (_own && _own->parent()) || (_opponent && _opponent->parent());
}

void UITurnAnimation::displayTurn(int index) {
    const auto& banner = index == _localIndex ? _own : _opponent;
    uiContainer()->addChild(banner);
    // A run still going on this banner would otherwise fade it and take it out in the middle of
    // the new one.
    displayClock().removeTweens(banner);
    banner->setPosition(stageWidth() / 2, CENTRE * stageHeight());
    banner->setAlpha(0);
    banner->setScale(0);
    tween(banner, MOVE_SECONDS).to(prop::scale, 1).to(prop::alpha, 1).delay(ENTRANCE_DELAY).ease(Ease::Out);
    // Starts at 1.1, after the stay. The rise is taken from `localBounds`, which the scale of 0
    // set above does not shrink.
    tween(banner, MOVE_SECONDS)
        .to(prop::scale, GROWN)
        .to(prop::alpha, 0)
        .to(prop::y, CENTRE * stageHeight() - RISE * banner->localBounds().height)
        .delay(ENTRANCE_DELAY + MOVE_SECONDS + STAY_SECONDS)
        .ease(Ease::Out)
        .onComplete([banner] { banner->removeFromParent(); });
}

} // namespace game
