/*
 * Keeps a list of animations and moves each live, unpaused one by the frame's seconds, in list
 * order. Callbacks may change the list in mid-pass, so removal only clears a slot, and cleared
 * slots are erased after the pass. What a timed animation starts gets the time that one had left
 * over: `_running` names the one being moved, and `add` reads its `leftOver()`.
 */
#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

Clock::Clock() = default;
Clock::~Clock() = default;

Tween& Clock::tween(AnyObject target, double seconds) {
    const Ref<Tween> created = make<Tween>(target, seconds);
    add(created);
    return *created;
}

Ref<DelayedCall> Clock::delayCall(Callback<> call, double seconds) {
    return repeatCall(std::move(call), seconds, 1);
}

Ref<DelayedCall> Clock::repeatCall(Callback<> call, double interval, int count) {
    const Ref<DelayedCall> created = make<DelayedCall>(std::move(call), interval);
    created->setRepeatCount(count);
    add(created);
    return created;
}

void Clock::add(AnyObject animation) {
    Object* const object = animation.pointer;
    if (!object)
        return;
    const Ref<Timed> timed = refOf(dynamic_cast<Timed*>(object));
    if (contains(object))
        return;
    std::optional<double> firstStep;
    // A delay of 0.1 s that has counted 0.11 s when it fires leaves 0.01 s, which a tween added by
    // its callback gets in this pass. Untimed animations get 0 and begin with the next pass.
    if (_inPass)
        firstStep = _running && timed ? _running->leftOver() : 0;
    _entries.push_back({object->weak_from_this(), object, &dynamic_cast<Animatable&>(*object), timed, firstStep});
}

void Clock::remove(AnyObject animation) {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].object == animation.pointer)
            drop(i);
}

bool Clock::contains(AnyObject animation) const {
    return std::ranges::any_of(_entries,
                               [&](const Entry& entry) { return entry.object == animation.pointer && entry.live(); });
}

void Clock::removeTweens(AnyObject target) {
    for (std::size_t i = 0; target.pointer && i < _entries.size(); ++i)
        if (_entries[i].timed && _entries[i].timed->target() == target.pointer)
            drop(i);
}

bool Clock::containsTweens(AnyObject target) const {
    return target.pointer && std::ranges::any_of(_entries, [&](const Entry& entry) {
               return entry.timed && entry.live() && entry.timed->target() == target.pointer;
           });
}

void Clock::purge() {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        drop(i);
}

std::size_t Clock::size() const {
    return std::ranges::count_if(_entries, &Entry::live);
}

void Clock::pauseAll() {
    for (Entry& entry : _entries)
        entry.paused = true;
}

void Clock::resumeAll() {
    for (Entry& entry : _entries)
        entry.paused = false;
}

void Clock::completeAll() {
    // The count is taken first, so what the completion callbacks add is left running.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
        if (const Ref<Timed> timed = _entries[i].timed; timed && !timed->destroyed())
            timed->complete();
}

void Clock::advanceTime(double seconds) {
    // A clock reached again from within its own pass does nothing.
    if (std::exchange(_inPass, true))
        return;
    const Ref<Object> alive = weak_from_this().lock();
    // The size is read anew each time, as entries added on the way belong to this pass.
    for (std::size_t i = 0; i < _entries.size(); ++i)
        advanceEntry(i, seconds);
    _running = nullptr;
    _inPass = false;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.live(); });
}

void Clock::drop(std::size_t index) {
    // The slot stays until the end of the next pass, so that indices hold during one.
    _entries[index].object = nullptr;
    if (const Ref<Timed> timed = _entries[index].timed)
        timed->destroy();
}

void Clock::advanceEntry(std::size_t index, double seconds) {
    Entry& entry = _entries[index];
    const std::optional<double> firstStep = std::exchange(entry.firstStep, std::nullopt);
    if (!entry.live() || entry.paused)
        return;
    // Animations of no length wait for the next pass, so ones that start each other cannot keep
    // this one from ending. Only a timed entry has a first step above 0, so `timed` is set here.
    if (firstStep && (*firstStep <= 0 || !entry.timed->takesTime()))
        return;
    // An untimed animation is only watched, so it needs a holder while it moves.
    const Ref<Object> alive = entry.watch.lock();
    _running = entry.timed.get();
    // `entry` must not be used after this call, since an addition can reallocate the vector.
    entry.animation->advanceTime(firstStep.value_or(seconds));
}

} // namespace platform
