/*
 * Draws both currency counts into a throwaway panel, flattens that panel into one texture and
 * swaps it into the header's picture, so the display tree keeps a single image however often the
 * counts change. Each update rebuilds the whole panel. A press shifts the picture and fires TOUCH
 * at once; lifting the finger only puts the picture back.
 */
#include "plugins/application/views/screen/ui/header/UICredits.h"

#include "platform/display/RenderTexture.h"
#include "utils/Toolkit.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr Color PILL_GREEN = 0x00FF0C;
constexpr Color CHEESE_YELLOW = 0xFFDE17;

double gap() {
    return 2 * DisplayScale::scale;
}

// Takes its height from the panel's first child, so the backdrop must be added before any count.
// The field's right edge ends one gap left of the icon, centred on it.
void addCount(Sprite& panel, int count, Color color, const Rect& icon) {
    const double width = 54 * DisplayScale::scale;
    const double height = panel.childAt(0)->height() / 2;
    const auto field =
        make<TextField>(width, height, std::to_string(count), "Feast", 14 * DisplayScale::coef, color, true);
    field->setHAlign(HAlign::Right);
    field->setAutoScale(true);
    addAt(panel, field, icon.x - gap() - width, icon.center().y - height / 2);
}

} // namespace

UICredits::UICredits(const Ref<Image>& picture) : BasicStUI(picture) {}

void UICredits::updateCredits(int credit1, int credit2) {
    const auto panel = make<Sprite>();
    const Rect area = panel->addChild(GraphicsUtils::create2partsImage(GpuAssets::getTexture("hudCredits")))->bounds();
    const auto pill = addImage(panel, "credit1");
    pill->setPosition(area.width - gap() - pill->width(), DisplayScale::scaleHeight);
    const auto coin = addImage(panel, "credit2");
    coin->setPosition(pill->x(), pill->y() + coin->height() + gap());
    addCount(*panel, credit1, PILL_GREEN, pill->bounds());
    addCount(*panel, credit2, CHEESE_YELLOW, coin->bounds());
    changeImage(*as<Image>(ui), UtilsDisplayGpu::copyAsTexture(panel));
}

void UICredits::_buildBehavior() {
    ui->setName("credits");
    ui->setUseHandCursor(true);
    ui->addEventListener(TouchEvent::BEGAN, callback(&UICredits::onPress));
    ui->addEventListener(TouchEvent::ENDED, callback(&UICredits::onLift));
}

void UICredits::onPress() {
    // Moving the pivot shifts the picture while its own position stays untouched.
    ui->setPivotY(-gap());
    callEvent(TOUCH);
}

void UICredits::onLift() {
    ui->setPivotY(0);
}

} // namespace game
