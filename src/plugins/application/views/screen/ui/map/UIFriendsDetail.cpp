/*
 * Lays the gathered pictures in a row over a pink ground and fades the strip in and out.
 * `addPicture` fills the list, `show` draws it into one batch, and `hide` empties it, so the next
 * showing needs its pictures added anew.
 */
#include "plugins/application/views/screen/ui/map/UIFriendsDetail.h"

#include "plugins/application/views/screen/ui/map/FriendSticker.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double GAP = 2;
constexpr double BACKGROUND_ALPHA = 0.5;
constexpr double FADE_SECONDS = 0.3;

} // namespace

UIFriendsDetail::UIFriendsDetail(Ref<Container> dpo) : BasicStUI(std::move(dpo)) {}

void UIFriendsDetail::_buildUI() {
    _background = addQuad(uiContainer(), {0, 0, 1, 1}, FriendSticker::PINK, BACKGROUND_ALPHA);
    _batch = uiContainer()->addChild(make<QuadBatch>());
    _picture = make<Image>();
    ui->setTouchable(false);
    ui->setAlpha(0);
}

void UIFriendsDetail::addPicture(Ref<Texture> picture) {
    if (picture)
        _pictures.push_back(std::move(picture));
    ui->setAlpha(0);
}

BasicStUI& UIFriendsDetail::show() {
    const double gap = GAP * DisplayScale::scale;
    _batch->reset();
    double x = 0;
    for (const Ref<Texture>& picture : _pictures) {
        // One image serves as the stamp for the whole row, so it is changed and placed before each
        // add.
        changeImage(*_picture, picture);
        _picture->setX(x);
        _batch->add(_picture);
        x += _picture->width() + gap;
    }
    const Rect area = _batch->localBounds();
    // With a gap of 2, a row 100 wide from 0 gets a ground 104 wide from -2.
    _background->setPosition(area.x - gap, area.y - gap);
    _background->setSize(area.width + 2 * gap, area.height + 2 * gap);
    displayClock().removeTweens(ui);
    ui->setAlpha(0);
    tween(ui, FADE_SECONDS).to(prop::alpha, 1);
    return *this;
}

BasicStUI& UIFriendsDetail::hide() {
    // The batch keeps its drawing until the next `show`, so the pictures stay visible during the
    // fade.
    _pictures.clear();
    displayClock().removeTweens(ui);
    tween(ui, FADE_SECONDS).to(prop::alpha, 0);
    return *this;
}

} // namespace game
