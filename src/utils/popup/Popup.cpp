/*
 * Runs a popup's life from atlas to teardown. initialize() loads the atlas if one is named, then
 * build() lets the base class build the popup. close() only tells the manager and the opener; the
 * popup itself stays until it is destroyed. tearDown() then clears the callbacks and tells the
 * manager last.
 */
#include "utils/popup/Popup.h"

#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "utils/ui/Compose.h"

#include <cmath>

namespace utils {
namespace {

constexpr double CLOSE_PRESSED_SCALE = 0.8;

/// Makes a node scale about its middle without moving it.
void centerPivotInPlace(Node& node) {
    const Point center = node.localBounds().center();
    // Rounded down to whole units: a node 41 wide gets its pivot at 20, not 20.5.
    const Point pivot{std::floor(center.x), std::floor(center.y)};
    // The position must be worked out before the pivot changes, because transform() depends on the
    // pivot.
    node.setPosition(node.transform().apply(pivot));
    node.setPivot(pivot.x, pivot.y);
}

} // namespace

Popup::Popup(const std::string& popupName, Ref<Container> popupOwner, Ref<Container> dpo, bool autoInit)
    : BasicStUI(dpo ? dpo : make<Sprite>(), autoInit), owner(std::move(popupOwner)), _layoutName(popupName) {
    ui->setName(popupName);
}

void Popup::initialize() {
    if (destroyed())
        return;
    if (_atlasName.empty())
        return build();
    // The opener may be waiting for the close to go on.
    const auto giveUp = [](Popup& self) {
        // Copied first, because destroy() leads to tearDown(), which clears onClose.
        const Callback<> closed = self.onClose;
        self.destroy();
        closed();
    };
    loadAtlas(_atlasName, callback(&Popup::build), {.onFailure = callback(giveUp)});
}

void Popup::close() {
    if (std::exchange(_isClosed, true))
        return;
    // The callbacks may drop the last other reference to this popup.
    const auto alive = refOf(this);
    onCloseForManager();
    onClose();
}

void Popup::setTitle(std::string title) {
    _title = std::move(title);
    showTitle();
}

void Popup::_buildUI() {
    _uiBuilder = keep(UIBuilder::buildEntry(uiContainer(), _layoutName));
    _btnClose = child("btnClose");
    _btnClose->setUseHandCursor(true);
    _btnCloseScale = {_btnClose->scaleX(), _btnClose->scaleY()};
    centerPivotInPlace(*_btnClose);
    // Read before showTitle(), which may shrink the text; later titles are fitted from this size
    // again.
    if (const auto field = _uiBuilder->getTextField("title"))
        _titleSize = field->fontSize();
    showTitle();
}

void Popup::_buildBehavior() {
    if (!_btnClose)
        return;
    _btnClose->addEventListener(TouchEvent::BEGAN, callback(&Popup::onClosePressed));
    _btnClose->addEventListener(TouchEvent::ENDED, callback(&Popup::onCloseReleased));
}

void Popup::tearDown() {
    // Taken out before the other callbacks are cleared, and called once the base class has
    // finished.
    const Callback<> tellManager = std::exchange(onDestroyForManager, {});
    popupReady = onCloseForManager = onClose = nullptr;
    BasicStUI::tearDown();
    tellManager();
}

Ref<WhiskoraBtn> Popup::addButton(std::string_view path, std::string label, Callback<> action) {
    return own<WhiskoraBtn>(child(path), std::move(label), std::move(action));
}

void Popup::build() {
    BasicStUI::initialize();
}

void Popup::showTitle() {
    // Before the build there is no builder, so the title waits in _title until _buildUI() shows
    // it.
    const auto field = _uiBuilder ? _uiBuilder->getTextField("title") : nullptr;
    if (!field)
        return;
    field->setText(_title);
    fitTitleBetweenEnds(*field, _titleSize);
}

void Popup::onClosePressed() {
    if (_canClose)
        _btnClose->setScale(_btnCloseScale.x * CLOSE_PRESSED_SCALE, _btnCloseScale.y * CLOSE_PRESSED_SCALE);
}

void Popup::onCloseReleased() {
    // Restored even if closing was disabled during the press, or the button would stay at 0.8 of
    // its size.
    _btnClose->setScale(_btnCloseScale.x, _btnCloseScale.y);
    if (_canClose)
        onClickClose();
}

} // namespace utils
