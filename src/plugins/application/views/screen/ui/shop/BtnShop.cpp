/*
 * Stacks two looks of a tab on one centre and shows one of them at a time. Touching the tab only
 * shrinks it, and releasing it restores the size and reports it through SELECT; the look changes
 * when the owner calls select or unselect.
 */
#include "plugins/application/views/screen/ui/shop/BtnShop.h"

#include "utils/Toolkit.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr double PRESSED_SCALE = 0.95;

} // namespace

BtnShop::BtnShop(Ref<Container> dpo, std::string title, int id, double width)
    : BasicStUI(std::move(dpo)), _title(std::move(title)), _id(id), _width(width) {}

// Centred on the container's origin, so that the pressed scale shrinks the tab around its middle.
// A width of zero or less, as the default -1, keeps the texture's own.
Ref<QuadBatch> BtnShop::makeLook(const std::string& textureName) const {
    const Ref<QuadBatch> look = GraphicsUtils::create2partsImage(GpuAssets::getTexture(textureName));
    if (_width > 0)
        look->setWidth(_width);
    look->setPosition(-look->width() / 2, -look->height() / 2);
    return uiContainer()->addChild(look);
}

void BtnShop::_buildUI() {
    _up = makeLook("shopBtn1");
    _selected = makeLook("shopBtn" + std::to_string(_id));
    const Ref<Image> label =
        addText(uiContainer(), _title,
                {.format = "genericFormatBig", .maxWidth = _up->width() * 0.85, .maxHeight = _up->height() * 0.7});
    label->setPosition(std::round(-label->width() / 2), std::round(-label->height() / 2));
    unselect();
}

void BtnShop::_buildBehavior() {
    ui->addEventListener(TouchEvent::BEGAN, callback(&BtnShop::onPressed));
    onRelease(ui, callback(&BtnShop::onReleased));
}

void BtnShop::onPressed() {
    ui->setScale(PRESSED_SCALE);
}

void BtnShop::onReleased() {
    ui->setScale(1);
    callEvent(SELECT, refOf(this));
}

void BtnShop::select() {
    _selected->setVisible(true);
    _up->setVisible(false);
    // The selected tab cannot send SELECT again until unselect.
    ui->setTouchable(false);
}

void BtnShop::unselect() {
    _selected->setVisible(false);
    _up->setVisible(true);
    ui->setTouchable(true);
}

} // namespace game
