/*
 * Builds the plate from one quarter picture mirrored four times, puts an arrow button on either
 * side and the zone's name between them, and slides the whole in and out at the foot of the stage.
 * Arrow taps leave as PREV and NEXT events; the zone itself is changed elsewhere. `show` and
 * `hide` are gated by the plate's visibility and height, and `_buildUI` must have run before a
 * name is set.
 */
#include "plugins/application/views/screen/ui/map/UINavMap.h"

#include "platform/ProcessState.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnWhiskora.h"

namespace game {
namespace {

constexpr int NAME_SIZE = 12;
// Light on the dark wood, so that the name reads at a glance.
constexpr Color NAME_COLOR = 0xFFEFC2;
constexpr double FADE_SECONDS = 0.5;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double HIDE_DELAY = 0.2;
constexpr double BOTTOM_MARGIN = 6;

/// The first show of a run waits for the header.
double firstShowDelay = 2;
// The comma expression lets a namespace-scope initialiser make the call at load time; the value
// itself is not read.
const bool kept = (platform::ProcessState::keep(firstShowDelay), true);

} // namespace

UINavMap::UINavMap() : BasicStUI(make<Sprite>()) {}

void UINavMap::_buildUI() {
    _background = uiContainer()->addChild(make<QuadBatch>());
    const auto quarter = makeImage("mapNavBackground");
    const double w = quarter->width();
    const double h = quarter->height();
    _background->add(quarter);
    // A negative scale flips the quarter to the far side of its origin, so it is shifted back by
    // twice its size. With w = 100 the flipped copy spans -100 to 0, then 100 to 200, edge to edge
    // with the first.
    _background->add(quarter, Matrix::scaling(-1, 1).then(Matrix::translation(2 * w, 0)));
    _background->add(quarter, Matrix::scaling(1, -1).then(Matrix::translation(0, 2 * h)));
    _background->add(quarter, Matrix::scaling(-1, -1).then(Matrix::translation(2 * w, 2 * h)));

    _prev = make<BtnWhiskora>(addSprite(uiContainer()), GpuAssets::getTexture("mapNavBtn"),
                              callback([](UINavMap& self) { self.callEvent(PREV); }));
    _prev->ui->setName("btnPrevMap");
    _next = make<BtnWhiskora>(addSprite(uiContainer()), GpuAssets::getTexture("mapNavBtn"),
                              callback([](UINavMap& self) { self.callEvent(NEXT); }));
    _next->ui->setName("btnNextMap");
    // Mirrored about its left edge, the arrow must step right by its width to stay on its button.
    _next->background()->setScaleX(-1);
    _next->background()->setX(_next->background()->x() + _next->background()->width());
    _prev->move(_prev->width() / 2, h - _prev->height() / 2);
    _next->move(2 * w - _next->width() / 2, h - _next->height() / 2);
    ui->setVisible(false);
}

double UINavMap::baseWidth() const {
    return _background ? _background->width() : 0;
}

void UINavMap::setMapName(const std::string& name) {
    if (!_name) {
        swapName(name);
        return;
    }
    // Drops any fade still running, so that two tweens do not drive the alpha at once.
    displayClock().removeTweens(_name);
    tween(_name, FADE_SECONDS).to(prop::alpha, 0).onComplete(callback([name](UINavMap& self) {
        self.swapName(name);
        self._name->setAlpha(0);
        tween(self._name, FADE_SECONDS).to(prop::alpha, 1);
    }));
}

// The name gets the width left between the arrows: a plate of 300 with arrows of 40 leaves 220.
void UINavMap::swapName(const std::string& name) {
    const Rect box = _background->localBounds();
    const TextStyle style{.size = NAME_SIZE,
                          .color = NAME_COLOR,
                          .align = HAlign::Center,
                          .bold = true,
                          .maxWidth = box.width - 2 * _prev->width(),
                          .maxHeight = box.height};
    if (!_name)
        _name = addText(uiContainer(), name, style);
    else
        redrawText(*_name, name, style);
    _name->setName("mapName");
    centerIn(_name, box);
}

// Moves the present bounds by the distance still to slide. With y at 960 and a target of 860, the
// top is reported 100 higher. The target must stay the same formula as in `show`.
Rect UINavMap::restingBounds() const {
    const Rect now = ui->stageBounds();
    return {now.x, now.y - y() + stageHeight() - height() - BOTTOM_MARGIN * DisplayScale::scale, now.width, now.height};
}

BasicStUI& UINavMap::show() {
    if (ui->visible())
        return *this;
    ui->setVisible(true);
    const double target = stageHeight() - height() - BOTTOM_MARGIN * DisplayScale::scale;
    // The exchange hands out the 2 seconds once and leaves 0 for later shows.
    tween(ui, SLIDE_SECONDS).delay(std::exchange(firstShowDelay, 0)).to(prop::y, target).ease(Ease::InOutBack);
    return *this;
}

BasicStUI& UINavMap::hide() {
    if (y() >= stageHeight())
        return *this;
    tween(ui, SLIDE_SECONDS)
        .delay(HIDE_DELAY)
        .to(prop::y, stageHeight())
        .ease(Ease::InBack)
        .onComplete(callback(&UINavMap::onHidden));
    return *this;
}

// Turning invisible after the slide is what lets the next `show` past its guard.
void UINavMap::onHidden() {
    ui->setVisible(false);
}

void UINavMap::showBtn(const std::string& name, bool visible) {
    (name == "next" ? _next : _prev)->setVisible(visible);
}

} // namespace game
