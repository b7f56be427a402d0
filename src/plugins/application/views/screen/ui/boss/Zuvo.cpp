/*
 * Draws one pose of a figure from a single sheet and slides it in and out. Each change of pose or
 * of the head-alone state ends in draw, which rebuilds the batch from nothing. show and hide end
 * in slide, and _status makes a repeated call do nothing.
 */
#include "plugins/application/views/screen/ui/boss/Zuvo.h"

#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/time/Clocks.h"
#include "plugins/application/views/screen/ui/boss/BossDrawing.h"

#include <stdexcept>

namespace game {
namespace {

// The sheet holds the heads side by side, then the body.
constexpr const char* SHEET = "igors";
constexpr int POSES = 4;
constexpr double HEAD_WIDTH = 298;
constexpr double HEAD_HEIGHT = 429;
constexpr Rect BODY{POSES * HEAD_WIDTH, 0, 266, 387};

constexpr double FIRST_BODY_TOP = 0.7 * HEAD_HEIGHT;
constexpr double LATER_BODY_TOP = 0.65 * HEAD_HEIGHT;
constexpr double DRAWING_SCALE = 1.3;
constexpr double SLIDE_SECONDS = 0.8;

// Throws before the caller stores anything, so a bad pose leaves the old one in place.
int checked(int pose) {
    if (pose < 1 || pose > POSES)
        throw std::out_of_range("Position doesn't exist");
    return pose;
}

} // namespace

Zuvo::Zuvo(int pose) : _pose(checked(pose)) {}

void Zuvo::setUp() {
    Sprite::setUp();
    setName("zuvo");
    _drawing = addChild(make<QuadBatch>());
    _drawing->setScale(DRAWING_SCALE);
    draw(FIRST_BODY_TOP);
}

void Zuvo::moveZuvo(int pose) {
    _pose = checked(pose);
    draw(LATER_BODY_TOP);
}

void Zuvo::showHeadAlone(bool alone) {
    if (_headAlone == alone)
        return;
    _headAlone = alone;
    draw(_bodyTop);
}

void Zuvo::show(int fromDirection) {
    if (_status == SHOWN.name)
        return;
    _direction = fromDirection;
    slide(SHOWN, fromDirection == FROM_LEFT);
}

void Zuvo::hide(int fromDirection) {
    if (_status != HIDDEN.name)
        slide(HIDDEN, fromDirection != FROM_LEFT);
}

void Zuvo::draw(double bodyTop) {
    const Ref<Texture> sheet = sharedQueuedPicture(SHEET);
    _bodyTop = bodyTop;
    _drawing->reset();
    if (!_headAlone)
        _drawing->add(make<Image>(sheet->region(BODY)), Matrix::translation(0, bodyTop));
    // Added after the body so that the head lies over it. Poses count from 1: pose 3 starts at
    // 596.
    _drawing->add(make<Image>(sheet->region({HEAD_WIDTH * (_pose - 1), 0, HEAD_WIDTH, HEAD_HEIGHT})));
}

void Zuvo::slide(const EventType<>& outcome, bool rightwards) {
    // Set at the start of the slide, not at its end, so a second call on the way is already
    // ignored.
    _status = outcome.name;
    // An unfinished slide would otherwise go on pulling x the other way.
    displayClock().removeTweens(_drawing);
    tween(_drawing, SLIDE_SECONDS)
        .to(prop::x, rightwards ? _drawing->width() : -_drawing->width())
        .onComplete(callback([outcome](Zuvo& self) { self.dispatchEvent(outcome); }));
}

} // namespace game
