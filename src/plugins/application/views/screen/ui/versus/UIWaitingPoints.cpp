/*
 * Draws a row of dots from one shared disc texture and lets each hop in an endless cycle. Building
 * fills the dot list that start() reads, so it must come first; after that, every hop schedules
 * the next one for its own dot until the object is destroyed.
 */
#include "plugins/application/views/screen/ui/versus/UIWaitingPoints.h"

#include "platform/display/Drawing.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double RADIUS = 24;
constexpr double SPACING = 1.64;
constexpr double STAGGER = 0.2;
constexpr double RISE = 16;
constexpr double SQUASHED = 0.36;
constexpr double STRETCHED = 1.29;
constexpr double STEP = 0.1;
constexpr double PAUSE = 0.8;

} // namespace

UIWaitingPoints::UIWaitingPoints(Ref<Node> dpo, int count) : BasicStUI(std::move(dpo)), _count(count) {}

void UIWaitingPoints::_buildUI() {
    const double radius = ScaleFactor::resize(RADIUS);
    const Ref<Texture> disc =
        Texture::fromBitmap(Drawing().circle({radius, radius}, radius, Fill::solid(WHITE)).toBitmap());
    for (int i = 0; i < _count; ++i) {
        const auto dot = addAt(uiContainer(), make<Image>(disc));
        // Resting on the base line, so that squashing keeps its bottom in place.
        dot->setPivot(dot->width() / 2, dot->height());
        // The integer halving gives three dots the factors -1, 0 and 1, so the middle one stands
        // at x 0.
        dot->setX((i - _count / 2) * dot->width() * SPACING);
        dot->setTouchable(false);
        _dots.push_back(dot);
    }
}

void UIWaitingPoints::start() {
    // Three dots start at 0, 0.2 and 0.4 seconds and keep that offset, as their cycles are equally
    // long.
    for (std::size_t i = 0; i < _dots.size(); ++i)
        gpuDelayCall(callback(&UIWaitingPoints::hop, _dots[i]), STAGGER * static_cast<double>(i));
}

void UIWaitingPoints::hop(const Ref<Image>& dot) {
    // A scheduled hop that fires after destruction ends the chain here.
    if (destroyed())
        return;
    const double rest = 0;
    const double top = -ScaleFactor::resize(RISE);
    // One hop of 0.7 seconds, then a pause: a cycle of 1.5.
    tween(dot, STEP).to(prop::scaleY, SQUASHED);
    // The delays lay the tweens end to end: stretched by 0.2 seconds, up by 0.4, down by 0.5,
    // squashed by 0.6, normal by 0.7.
    tween(dot, STEP).to(prop::scaleY, STRETCHED).delay(STEP);
    tween(dot, 2 * STEP).to(prop::scaleY, 1).to(prop::y, top).delay(2 * STEP);
    tween(dot, STEP).to(prop::scaleY, STRETCHED).to(prop::y, rest).delay(4 * STEP);
    tween(dot, STEP).to(prop::scaleY, SQUASHED).delay(5 * STEP);
    tween(dot, STEP).to(prop::scaleY, 1).delay(6 * STEP);
    gpuDelayCall(callback(&UIWaitingPoints::hop, dot), 7 * STEP + PAUSE);
}

BasicStUI& UIWaitingPoints::hide() {
    setVisible(false);
    return *this;
}

void UIWaitingPoints::tearDown() {
    for (const Ref<Image>& dot : _dots)
        dot->destroy();
    _dots.clear();
    BasicStUI::tearDown();
}

} // namespace game
