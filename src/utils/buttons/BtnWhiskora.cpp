/*
 * Keeps a background picture and a label in the caller's container. The background goes in at
 * index 0, so labels stay above it even when the texture is changed later. A button may have no
 * background, so the methods that place things by it check first. The text label and the picture
 * label are separate, and setting one leaves the other in place.
 */
#include "utils/buttons/BtnWhiskora.h"

#include "core/DisplayScale.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/Compose.h"

namespace utils {
namespace {

constexpr double LABEL_SIZE = 20;

} // namespace

// The texture is only stored here; `_buildUI` makes the image from it.
BtnWhiskora::BtnWhiskora(Ref<Container> dpo, Ref<Texture> texture, const Callback<>& click)
    : DrawnButton(std::move(dpo)), _texture(std::move(texture)) {
    if (click)
        addEvent(SELECT, click);
}

void BtnWhiskora::setTexture(Ref<Texture> texture) {
    // The old image goes first, so a null texture leaves the button without a background.
    destroyAndReset(_background);
    _texture = std::move(texture);
    if (!_texture)
        return;
    _background = make<Image>(_texture);
    // Centres the picture on the origin: a width of 200 starts at -100.
    _background->setX(-_background->width() / 2);
    uiContainer()->addChildAt(_background, 0);
}

void BtnWhiskora::moveBackground(double moveX, double moveY) {
    if (_background)
        _background->setPosition(_background->position() + Point{moveX, moveY});
}

void BtnWhiskora::disposeTexture() {
    destroyAndReset(_texture);
}

void BtnWhiskora::setLabelImage(Ref<Node> label, bool autoDispose) {
    // Passing the current picture again must not remove it, least of all with `autoDispose` set.
    if (_labelImg && _labelImg != label)
        removeChild(_labelImg, autoDispose);
    _labelImg = uiContainer()->addChild(std::move(label));
}

void BtnWhiskora::setCenteredLabelImage(const Ref<Node>& label) {
    setLabelImage(label);
    if (_background)
        centerIn(label, _background->bounds());
}

// The first call creates and centres the field; later ones change its text and add the margin to
// its present position.
void BtnWhiskora::setLabel(const std::string& label, Point margin) {
    if (_label)
        _label->setText(label);
    else
        createLabel(label);
    _label->setPosition(_label->position() + margin);
}

// The position is absolute and replaces both the centring and the margins added so far.
void BtnWhiskora::moveLabel(unsigned x, unsigned y) {
    if (_label)
        _label->setPosition(x, y);
}

void BtnWhiskora::_buildUI() {
    setTexture(_texture);
}

void BtnWhiskora::createLabel(const std::string& label) {
    _label = make<TextField>(width(), height(), label, FontsManager::getInstance().getFontName("VezeduRavur"),
                             LABEL_SIZE * DisplayScale::coef, WHITE, true);
    _label->setTouchable(false);
    // The field starts as wide as the button. Auto-size is set before the width is read below, so
    // that the centring goes by the text.
    _label->setAutoSize(TextAutoSize::Horizontal);
    addAt(uiContainer(), _label, -_label->width() / 2);
}

} // namespace utils
