/*
 * Rolls a reel made of two identical strips, stacked so that one follows the other through a
 * clipped window. play turns a symbol into a number of steps, and each step moves both strips down
 * one pitch, until ON_FINISH is raised. _current is the position in _order that stands in the
 * window, and it falls by one at each step.
 */
#include "plugins/application/views/popup/lottery/UILotteryGrille.h"

#include "fw/tools/audio/AudioEngine.h"
#include "platform/time/Random.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {
namespace {

constexpr double WINDOW_WIDTH = 177;
constexpr double WINDOW_HEIGHT = 307;
constexpr double SPACING = 0.2;

} // namespace

UILotteryGrille::UILotteryGrille(Ref<Node> dpo, int minSteps) : BasicStUI(std::move(dpo)), _minSteps(minSteps) {}

void UILotteryGrille::_buildUI() {
    const double windowWidth = ScaleFactor::resize(WINDOW_WIDTH);
    _windowHeight = ScaleFactor::resize(WINDOW_HEIGHT);
    uiSprite()->setClipRect(Rect{0, 0, windowWidth, _windowHeight});
    // Shuffled before the strips are made, so that both show the same order and positionOf matches
    // the pictures.
    Random::shared().shuffle(_order);
    _strips = {makeStrip(), makeStrip()};
    // _pitch includes the gap, so dividing by 1 + SPACING gives the picture's height, and rest
    // centres it in the window.
    const double rest = (_windowHeight - _pitch / (1 + SPACING)) / 2;
    _current = positionOf(SYMBOLS - 1);
    _strips[0]->setY(rest - _current * _pitch);
    _strips[1]->setY(_strips[0]->y() + SYMBOLS * _pitch);
    wrapStrips();
}

Ref<Sprite> UILotteryGrille::makeStrip() {
    const auto strip = addSprite(uiContainer());
    const double windowWidth = ScaleFactor::resize(WINDOW_WIDTH);
    // The pitch comes from the picture drawn first, the last of the order; every symbol is as high.
    const Ref<Image> first = makeImage("lotteryCard" + std::to_string(_order.back()));
    _pitch = first->height() * (1 + SPACING);
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const Ref<Image> symbol = addImage(strip, "lotteryCard" + std::to_string(_order[i]));
        symbol->setPosition(wholeHalf(windowWidth - symbol->width()), static_cast<double>(i) * _pitch);
    }
    return strip;
}

int UILotteryGrille::positionOf(int symbol) const {
    return static_cast<int>(std::ranges::find(_order, symbol) - _order.begin());
}

int UILotteryGrille::stepsTo(int symbol) const {
    // Adding SYMBOLS before the second % keeps the distance from being negative. From position 1
    // to 3 it is SYMBOLS - 2.
    const int distance = ((_current - positionOf(symbol)) % SYMBOLS + SYMBOLS) % SYMBOLS;
    // _minSteps must be a multiple of SYMBOLS: whole turns change nothing, and the distance alone
    // then leads to the target.
    return _minSteps + (distance == 0 ? SYMBOLS : distance);
}

void UILotteryGrille::play(int symbol) {
    _target = positionOf(symbol);
    _stepsLeft = stepsTo(symbol);
    step();
}

void UILotteryGrille::step() {
    AudioEngine::playSound("lottery_rouleau");
    const bool last = _stepsLeft == 1;
    // Counts the tweens still running. onStripMoved is called once per strip, and only the last
    // call advances the reel.
    _stripsMoving = static_cast<int>(_strips.size());
    for (const Ref<Sprite>& strip : _strips)
        tween(strip, STEP_SECONDS)
            .to(prop::y, strip->y() + _pitch)
            .ease(last ? Ease::OutBack : Ease::Linear)
            .onComplete(callback(&UILotteryGrille::onStripMoved));
}

void UILotteryGrille::onStripMoved() {
    if (--_stripsMoving > 0)
        return;
    --_stepsLeft;
    _current = (_current + SYMBOLS - 1) % SYMBOLS;
    wrapStrips();
    if (_stepsLeft > 0) {
        step();
        return;
    }
    _current = _target;
    callEvent(ON_FINISH);
}

void UILotteryGrille::wrapStrips() {
    for (std::size_t i = 0; i < _strips.size(); ++i) {
        const Ref<Sprite>& other = _strips[1 - i];
        if (_strips[i]->y() > _windowHeight) {
            // A strip below the window goes on top of the other, and the swap keeps the upper
            // strip first. Without this the window would run empty after a turn.
            _strips[i]->setY(other->y() - SYMBOLS * _pitch);
            std::swap(_strips[0], _strips[1]);
            return;
        }
    }
}

} // namespace game
