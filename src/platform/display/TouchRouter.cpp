/*
 * Turns presses, moves, releases and wheel turns into events on nodes. A press finds its target
 * and stores a finger with the chain of nodes from there to the root; later moves and releases
 * look the finger up by id and go to that chain, wherever the pointer is by then. A move with
 * exactly two fingers down can also give a pinch, and the wheel reports to a listener without any
 * finger.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Display.h"

#include <cmath>

namespace platform {
namespace {

/// What one notch of the wheel zooms by.
constexpr double WHEEL_PINCH_RATIO = 1.1;

std::vector<Weak<Node>> chainFrom(Node* target) {
    std::vector<Weak<Node>> chain;
    for (Node* node = target; node; node = node->parent())
        chain.push_back(refOf(node));
    return chain;
}

const EventType<Touch>& eventOf(TouchPhase phase) {
    if (phase == TouchPhase::Began)
        return TouchEvent::BEGAN;
    return phase == TouchPhase::Moved ? TouchEvent::MOVED : TouchEvent::ENDED;
}

Node* innermostListener(Node* target, const AnyEventType& type) {
    while (target && !target->hasEventListener(type))
        target = target->parent();
    return target;
}

Node* hitOn(Stage& stage, Point position) {
    return stage.hitTest(stage.globalToLocal(position));
}

} // namespace

// The overlay is asked first and answers even while the stage takes no touches. Within the stage's
// bounds, a press that hits no node goes to the stage itself.
Node* TouchRouter::targetAt(Point position) {
    if (Node* cover = hitOn(Display::overlay(), position))
        return cover;
    Stage& stage = Display::stage();
    if (!Display::running() || !stage.touchable() || !Rect::of(stage.stageSize()).contains(position))
        return nullptr;
    Node* hit = hitOn(stage, position);
    return hit ? hit : &stage;
}

void TouchRouter::press(Point position, int id) {
    // A second press with the same id first ends the earlier touch where it last was, so its
    // listeners still hear an end.
    if (_fingers.contains(id))
        release(_fingers.at(id).position, id);
    if (id == MOUSE)
        _mousePosition = position;
    // Without a target no finger is stored, and later moves and releases of this id do nothing.
    if (Node* target = targetAt(position)) {
        _fingers[id] = {position, chainFrom(target)};
        advance(id, TouchPhase::Began, position);
    }
}

void TouchRouter::move(Point position, int id) {
    if (id == MOUSE)
        _mousePosition = position;
    const auto finger = _fingers.find(id);
    if (finger == _fingers.end() || finger->second.position == position)
        return;
    const Point previousPosition = finger->second.position;
    advance(id, TouchPhase::Moved, position);
    reportPinch(id, previousPosition);
}

void TouchRouter::release(Point position, int id) {
    if (_fingers.contains(id))
        advance(id, TouchPhase::Ended, position);
}

void TouchRouter::tap(Point position) {
    press(position);
    release(position);
}

void TouchRouter::advance(int id, TouchPhase phase, Point position) {
    Finger& finger = _fingers.at(id);
    // While the target is on a stage, the chain follows it to new parents. Once it is off, the
    // last known chain stays in use.
    if (const Ref<Node> target = finger.chain.front().lock(); target && target->stage())
        finger.chain = chainFrom(target.get());

    // Strong references keep the nodes alive until the last listener has run, even if one of them
    // removes others.
    std::vector<Ref<Node>> chain;
    for (const Weak<Node>& link : finger.chain) {
        if (Ref<Node> node = link.lock())
            chain.push_back(std::move(node));
    }
    const Touch touch{id, phase, position, std::exchange(finger.position, position), chain.front()};
    // Erased before the listeners run, so one that presses this id again starts a fresh touch.
    // `finger` must not be used after this.
    if (phase == TouchPhase::Ended)
        _fingers.erase(id);

    for (const Ref<Node>& node : chain) {
        node->dispatchEvent(TouchEvent::TOUCH, touch);
        node->dispatchEvent(eventOf(phase), touch);
    }
}

void TouchRouter::reportPinch(int movedId, Point previousPosition) {
    // The listeners of the move have already run and may have lifted a finger, so both are looked
    // up anew.
    if (_fingers.size() != 2 || !_fingers.contains(movedId))
        return;
    const Finger& moved = _fingers.at(movedId);
    const Finger& other = (_fingers.begin()->first == movedId ? *_fingers.rbegin() : *_fingers.begin()).second;
    const double distance = (moved.position - other.position).length();
    const double previousDistance = (previousPosition - other.position).length();
    Node* listener = innermostListener(moved.chain.front().lock().get(), TouchEvent::PINCH);
    // Fingers that go from 100 to 110 apart give a ratio of 1.1. A zero distance before would mean
    // dividing by zero, and a zero distance now a ratio of 0.
    if (listener && distance > 0 && previousDistance > 0)
        listener->dispatchEvent(TouchEvent::PINCH,
                                {distance / previousDistance, (moved.position + other.position) * 0.5});
}

void TouchRouter::turnWheel(Point position, Point steps) {
    Node* target = targetAt(position);
    // Two notches up give 1.1 squared, or 1.21, and one notch down about 0.91. A purely sideways
    // turn cannot zoom and goes to a wheel listener instead.
    if (Node* zoomer = innermostListener(target, TouchEvent::PINCH); zoomer && steps.y != 0)
        zoomer->dispatchEvent(TouchEvent::PINCH, {std::pow(WHEEL_PINCH_RATIO, steps.y), position, true});
    else if (Node* scroller = innermostListener(target, TouchEvent::WHEEL))
        scroller->dispatchEvent(TouchEvent::WHEEL, {steps, position});
}

bool TouchRouter::wantsHandCursor() const {
    const Node* node = _mousePosition ? targetAt(*_mousePosition) : nullptr;
    while (node && !node->useHandCursor())
        node = node->parent();
    return node != nullptr;
}

} // namespace platform
