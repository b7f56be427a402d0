/*
 * Queues requests to add, replace and close popups, and serves them while the top of the stack is
 * neither building nor moving. An added popup is built, centred and swapped for a snapshot, which
 * scales in after the screen beneath has dimmed; the real popup then takes its place. A closed
 * popup goes the other way and leaves the stack. The end of a transition calls advance(), which
 * serves the next request, or else slides a covered popup back or lifts the protect screen.
 */
#include "utils/popup/PopupManager.h"

#include "platform/ProcessState.h"

#include "fw/tools/loggers/Log.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/time/Clocks.h"
#include "utils/popup/BasicPopup.h"
#include "utils/ui/Compose.h"
#include "utils/ui/UIAlign.h"

#include <algorithm>
#include <cmath>

namespace utils {
namespace {

constexpr double DIMMED_ALPHA = 0.5;
constexpr double FADE_SECONDS = 0.5;
constexpr double SLIDE_SECONDS = 0.5;

struct Scaling {
    double seconds;
    Ease in;
    Ease out;
};

bool isBig(const Popup& popup) {
    return dynamic_cast<const BigPopup*>(&popup) != nullptr;
}

Scaling scalingOf(const Popup& popup) {
    return isBig(popup) ? Scaling{0.3, Ease::Out, Ease::In} : Scaling{0.5, Ease::OutBack, Ease::InBack};
}

/// A tween in place of any that still moves the node.
Tween& retween(const Ref<Node>& node, double seconds) {
    // Without this an old fade would pull against the new one, and its completion callback could
    // still run.
    displayClock().removeTweens(node);
    return tween(node, seconds);
}

// Centres what is drawn, not the popup's origin. On a stage of 800 by 600 with a header of 100,
// bounds of 400 by 300 at (-10, -20) put the popup at x = 200 + 10 = 210 and y = 100 + 100 + 20 =
// 220.
void centerBelow(Popup& popup, double headerHeight) {
    popup.move(0, 0);
    const Rect bounds = popup.ui->bounds();
    popup.move(wholeHalf(stageWidth() - bounds.width) - std::floor(bounds.x),
               headerHeight + wholeHalf(stageHeight() - headerHeight - bounds.height) - std::floor(bounds.y));
}

/// A picture that covers the node pixel for pixel, and scales about its middle.
Ref<Image> snapshotOf(Node& node) {
    const Rect bounds = node.bounds();
    const Point corner{std::floor(bounds.x), std::floor(bounds.y)};
    // Measured from the rounded corner so that the far edge is not cut: bounds from 10.4 to 30.4
    // give a corner of 10 and a width of 20.4.
    const auto texture = make<RenderTexture>(bounds.right() - corner.x, bounds.bottom() - corner.y);
    texture->draw(node, node.transform().then(Matrix::translation(-corner.x, -corner.y)));

    const auto snapshot = make<Image>(texture);
    snapshot->setTouchable(false);
    snapshot->alignPivot();
    // The pivot is now in the middle, so the position must be that of the picture's middle too.
    snapshot->setPosition(corner + texture->rect().center());
    return snapshot;
}

} // namespace

PopupManager& PopupManager::getInstance() {
    static platform::ProcessWide<Ref<PopupManager>> instance([] { return make<PopupManager>(); });
    return **instance;
}

void PopupManager::addPopup(const Ref<Popup>& popup, bool withHeader) {
    if (takeOver(popup))
        request({Request::Kind::Add, popup, withHeader});
}

void PopupManager::replacePopup(const Ref<Popup>& newPopup) {
    // Null is allowed here: the current popup then closes and nothing follows it.
    if (!newPopup || takeOver(newPopup))
        request({Request::Kind::Replace, newPopup});
}

void PopupManager::removeAllPopup() {
    // A waiting Close is skipped because its popup is collected from the stack or from its own Add
    // or Replace request.
    for (const Request& waiting : std::exchange(_requests, {}))
        if (waiting.popup && waiting.kind != Request::Kind::Close)
            _dropped.push_back(waiting.popup);
    // The stack is emptied before any popup is destroyed, so onDestroyed() finds no entry and does
    // not advance.
    for (auto stack = std::exchange(_stack, {}); !stack.empty(); stack.pop_back()) {
        destroyAndReset(stack.back().snapshot);
        _dropped.push_back(stack.back().popup);
    }
    destroyAndReset(_protectScreen);
    _isLifting = false;
    _delegate.call(ENABLE);
    destroyDropped();
}

void PopupManager::tearDown() {
    for (const Request& waiting : std::exchange(_requests, {}))
        if (waiting.popup)
            waiting.popup->destroy();
    for (Entry& entry : std::exchange(_stack, {})) {
        destroyAndReset(entry.snapshot);
        entry.popup->destroy();
    }
    for (const Ref<Popup>& popup : std::exchange(_dropped, {}))
        popup->destroy();
    destroyAndReset(_protectScreen);
    Object::tearDown();
}

Ref<Popup> PopupManager::currentPopup() const {
    return _stack.empty() ? nullptr : _stack.back().popup;
}

bool PopupManager::takeOver(const Ref<Popup>& popup) {
    if (!popup || !popup->ui || !popup->owner) {
        Log::e(std::string("Erreur dans la méthode addPopup. ") +
                   (popup ? "Le ui de l'argument BasicPopup ne peut être null."
                          : "L'argument BasicPopup ne peut être null."),
               this);
        return false;
    }
    // This callback doubles as the mark of a popup already taken over; the popup's tearDown()
    // clears it.
    if (popup->onDestroyForManager)
        return false; // It is here already.
    // A bare pointer, so that the popup's own callbacks do not keep it alive. It is the key that
    // find() looks for in the stack.
    const Popup* const key = popup.get();
    popup->popupReady = callback(&PopupManager::onReady, key);
    popup->onCloseForManager = callback(&PopupManager::onCloseAsked, Weak<Popup>(popup));
    popup->onDestroyForManager = callback(&PopupManager::onDestroyed, key);
    // The screen that lent it a sprite may be gone before its turn comes.
    popup->ui->removeFromParent();
    popup->ui->setVisible(false);
    return true;
}

void PopupManager::request(Request request) {
    _requests.push_back(std::move(request));
    advance();
}

// Some requests end at once, such as closing a covered popup, so the loop goes on until a
// transition starts or the queue is empty. Only then is a covered popup brought back, so one that
// is about to be covered again does not slide in between.
void PopupManager::advance() {
    while (!isBusy() && !_requests.empty()) {
        // Taken off the queue before it is served, since serving may push to the front or come
        // back into advance().
        const Request next = std::move(_requests.front());
        _requests.pop_front();
        serve(next);
    }
    if (_stack.empty())
        liftProtectScreen();
    else if (_stack.back().state == Entry::State::Covered)
        slideBack(_stack.back());
}

void PopupManager::serve(const Request& request) {
    switch (request.kind) {
    case Request::Kind::Add:
        return open(request.popup, request.withHeader);
    case Request::Kind::Close:
        return close(request.popup.get());
    // The new popup goes to the front of the queue, ahead of older requests, and opens when the
    // close has ended. With an empty stack close() finds nothing, and the loop opens it straight
    // away.
    case Request::Kind::Replace:
        if (request.popup)
            _requests.push_front({Request::Kind::Add, request.popup});
        return close(currentPopup().get());
    }
}

bool PopupManager::isBusy() const {
    using enum Entry::State;
    return !_stack.empty() && (_stack.back().state == Building || _stack.back().state == Moving);
}

void PopupManager::open(const Ref<Popup>& popup, bool withHeader) {
    // It may have been destroyed while it waited.
    if (popup->destroyed())
        return;
    // Pushed as Building before the dropped popups are destroyed, so isBusy() holds back any
    // request that their callbacks make. A big popup ignores the header.
    _stack.push_back({popup, withHeader && !isBig(*popup) ? navigationAlign().headerHeight : 0});
    destroyDropped();
    if (popup->destroyed())
        return;
    // Tells onProtectScreenGone() to leave the screen alone if a fade out was under way.
    _isLifting = false;
    putOnTop(*popup);
    if (popup->initialized())
        onReady(popup.get());
    else
        popup->initialize();
}

void PopupManager::onReady(const Popup* popup) {
    Entry* const entry = find(popup);
    // A second popupReady() call, or one from a popup that has left the stack, ends here.
    if (!entry || entry->state != Entry::State::Building)
        return;
    entry->state = Entry::State::Moving;
    // The snapshot copies the popup's position, so the popup must be centred first.
    centerBelow(*entry->popup, entry->headerHeight);
    swapForSnapshot(*entry);
    entry->snapshot->setScale(0);
    if (_stack.size() > 1)
        slideOut(_stack[_stack.size() - 2]);
    retween(_protectScreen, FADE_SECONDS)
        .to(prop::alpha, DIMMED_ALPHA)
        .ease(Ease::Out)
        .onComplete(callback(&PopupManager::scaleIn, popup));
    _delegate.call(DISABLE);
}

// Follows both the dimming and slideBack(). In the second case the snapshot is at full scale
// already, so nothing changes in size before onScaledIn() runs.
void PopupManager::scaleIn(const Popup* popup) {
    const Entry* const entry = find(popup);
    if (!entry || !entry->snapshot)
        return;
    const Scaling scaling = scalingOf(*popup);
    retween(entry->snapshot, scaling.seconds)
        .to(prop::scale, 1)
        .ease(scaling.in)
        .onComplete(callback(&PopupManager::onScaledIn, popup));
}

void PopupManager::onScaledIn(const Popup* popup) {
    Entry& entry = *find(popup);
    destroyAndReset(entry.snapshot);
    entry.state = Entry::State::Shown;
    entry.popup->show();

    // Removed before the call, so that a callback added from within it waits for the next popup.
    const Callback<> onShown = _delegate.getFunction(ON_SHOW_COMPLETE);
    _delegate.remove(ON_SHOW_COMPLETE);
    onShown();
    advance();
}

void PopupManager::slideOut(Entry& entry) {
    if (std::exchange(entry.state, Entry::State::Covered) == Entry::State::Covered)
        return;
    swapForSnapshot(entry);
    const Ref<Image>& snapshot = entry.snapshot;
    // A new snapshot is added on top of its layer; this takes it down to its popup's depth,
    // beneath what was put on top since.
    snapshot->parent()->setChildIndex(snapshot, snapshot->parent()->childIndex(entry.popup->ui));
    tween(snapshot, SLIDE_SECONDS)
        .to(prop::x, -snapshot->width())
        .ease(Ease::In)
        .onComplete(callbackOn(snapshot, &Node::destroy));
}

void PopupManager::slideBack(Entry& entry) {
    entry.state = Entry::State::Moving;
    putOnTop(*entry.popup);
    swapForSnapshot(entry);
    // Read before the snapshot is moved out to the left, as this is where it must come back to.
    const double homeX = entry.snapshot->x();
    entry.snapshot->setX(-entry.snapshot->width());
    tween(entry.snapshot, SLIDE_SECONDS)
        .to(prop::x, homeX)
        .ease(Ease::Out)
        .onComplete(callback(&PopupManager::scaleIn, static_cast<const Popup*>(entry.popup.get())));
}

void PopupManager::onCloseAsked(const Weak<Popup>& popup) {
    // The request holds the popup while it waits. If the popup has gone, lock() gives null and
    // close() finds no entry.
    request({Request::Kind::Close, popup.lock()});
}

void PopupManager::close(const Popup* popup) {
    Entry* const entry = find(popup);
    if (!entry)
        return;
    // A covered popup is out of sight, so it leaves without an animation and is destroyed later
    // with the other dropped ones.
    if (entry->state == Entry::State::Covered)
        return _dropped.push_back(takeOffStack(popup));
    entry->state = Entry::State::Moving;
    swapForSnapshot(*entry);
    const Scaling scaling = scalingOf(*popup);
    tween(entry->snapshot, scaling.seconds)
        .to(prop::scale, 0)
        .ease(scaling.out)
        .onComplete(callback(&PopupManager::onScaledOut, popup));
}

void PopupManager::onScaledOut(const Popup* popup) {
    // Off the stack before it is destroyed, so that onDestroyed() does not advance a second time.
    const Ref<Popup> closed = takeOffStack(popup);
    _dropped.push_back(closed);
    // The last popup outlives the fade of the protect screen.
    if (!_stack.empty())
        destroyDropped();
    advance();
}

// Goes on with the queue when a popup on the stack is destroyed from elsewhere, as when its atlas
// fails to load while it is Building.
void PopupManager::onDestroyed(const Popup* popup) {
    if (takeOffStack(popup))
        advance();
}

// The pointer is good only until the stack next grows or shrinks.
PopupManager::Entry* PopupManager::find(const Popup* popup) {
    const auto found = std::ranges::find_if(_stack, [popup](const Entry& entry) { return entry.popup.get() == popup; });
    return found == _stack.end() ? nullptr : &*found;
}

Ref<Popup> PopupManager::takeOffStack(const Popup* popup) {
    Entry* const entry = find(popup);
    if (!entry)
        return nullptr;
    // Holds the popup past the erase, which drops the entry's own reference.
    const Ref<Popup> taken = entry->popup;
    destroyAndReset(entry->snapshot);
    _stack.erase(_stack.begin() + (entry - _stack.data()));
    return taken;
}

void PopupManager::swapForSnapshot(Entry& entry) {
    destroyAndReset(entry.snapshot);
    entry.snapshot = entry.popup->owner->addChild(snapshotOf(*entry.popup->ui));
    entry.popup->hide();
}

void PopupManager::destroyDropped() {
    // The list is swapped out first, because destroying a popup runs callbacks that may add to it.
    for (const Ref<Popup>& popup : std::exchange(_dropped, {}))
        popup->destroy();
}

void PopupManager::putOnTop(Popup& popup) {
    // The screen is a child of some popup's layer and may have been destroyed with it.
    if (!_protectScreen || _protectScreen->destroyed()) {
        _protectScreen = addQuad(popup.owner, stageRect(), BLACK, 0);
        _protectScreen->setTouchable(false);
    }
    // The order matters: the screen comes to the top first, then the popup directly over it.
    popup.owner->addChild(_protectScreen);
    popup.owner->addChild(popup.ui);
}

void PopupManager::liftProtectScreen() {
    // advance() comes here whenever the stack is empty, so the flag keeps a running fade from
    // starting again.
    if (!_protectScreen || std::exchange(_isLifting, true))
        return;
    retween(_protectScreen, FADE_SECONDS)
        .to(prop::alpha, 0)
        .ease(Ease::Out)
        .onComplete(callback(&PopupManager::onProtectScreenGone));
    // The screens are enabled as the fade starts, not when it ends.
    _delegate.call(ENABLE);
}

void PopupManager::onProtectScreenGone() {
    // A popup added during the fade has taken the screen over.
    if (!std::exchange(_isLifting, false))
        return;
    destroyAndReset(_protectScreen);
    destroyDropped();
}

} // namespace utils
