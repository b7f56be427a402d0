/*
 * Draws a navigation button as a background with at most one image on it. That image is either an
 * icon texture or a text rendered to a texture, so both share _icon, and one replaces the other.
 * Being active or not is shown by the tint of both images and decides whether the node takes
 * touches. The background must exist before the text, the tint or the texture is changed, as they
 * all use it.
 */
#include "utils/buttons/BtnNavigation.h"

#include "platform/display/Image.h"
#include "utils/text/Labels.h"

namespace utils {
namespace {

constexpr Color INACTIVE_TINT = 0x262626;
constexpr int TEXT_SIZE = 15;
constexpr double TEXT_SHARE_OF_WIDTH = 0.9;

} // namespace

BtnNavigation::BtnNavigation(Ref<Container> dpo, std::string icon, std::string text, Callback<BtnNavigation&> onClick)
    : DrawnButton(std::move(dpo)), onClickFct(std::move(onClick)), _sIcon(std::move(icon)), _txtStr(std::move(text)) {
    attachOnClick();
}

void BtnNavigation::attachOnClick() {
    if (onClickFct)
        addEvent(SELECT, onClickFct);
}

void BtnNavigation::active() {
    // A white tint leaves the textures in their own colours.
    setTint(WHITE);
    ui->setTouchable(true);
}

void BtnNavigation::desactive() {
    setTint(INACTIVE_TINT);
    ui->setTouchable(false);
}

void BtnNavigation::changeTxt(const std::string& str) {
    _txtStr = str;
    // Replaces whatever icon was shown with a single line of text, at most nine tenths of the
    // background's width.
    showText(false, _background->width() * TEXT_SHARE_OF_WIDTH);
}

void BtnNavigation::_buildUI() {
    _background = addImage(uiContainer(), isSocial() ? "bouton65Bleu" : "BtnBackground");
    const double halfWidth = _background->width() / 2;
    // Puts the node's origin at the middle of the background, so that scaling keeps it centred.
    // The shift of x at the end makes up for it: with a width of 80 and x at 100, the background
    // starts at -40 and the node moves to 140, so the left edge stays at 100.
    _background->setX(-halfWidth);
    if (isSocial() && !_txtStr.empty())
        showText(true, _background->width());
    else if (!isSocial() && !_sIcon.empty())
        showIcon(GpuAssets::getTexture(_sIcon));
    setX(x() + halfWidth);
}

void BtnNavigation::setBackground(std::string_view textureName) {
    // Social buttons keep the background they were built with.
    if (!isSocial())
        _background->setTexture(GpuAssets::getTexture(textureName));
}

void BtnNavigation::showIcon(Ref<Texture> texture) {
    if (!_icon)
        _icon = make<Image>();
    changeImage(*_icon, std::move(texture));
    // The origin is centred across but at the top edge, hence the two formulas: on a background 60
    // high, an icon of 30 by 40 goes to x -15 and y 10.
    addAt(uiContainer(), _icon, -wholeHalf(_icon->width()), wholeHalf(_background->height() - _icon->height()));
}

void BtnNavigation::showText(bool multiLine, double maxWidth) {
    const TextStyle style{.size = TEXT_SIZE,
                          .align = HAlign::Center,
                          .multiLine = multiLine,
                          .maxWidth = maxWidth,
                          .maxHeight = _background->height()};
    showIcon(makeText(_txtStr, style)->texture());
}

void BtnNavigation::setTint(Color tint) {
    _background->setColor(tint);
    // A button built without text or icon has no second image yet.
    if (_icon)
        _icon->setColor(tint);
}

} // namespace utils
