/*
 * Runs the bag of bonuses: a closed and an opened picture, up to four bubbles that fly out of it,
 * and a pop for messages. `build` makes the bubbles, `open` and `close` swap the pictures and move
 * the bubbles, and a touch on an available one leaves its icon on the bag and dispatches
 * `SELECT_BONUS`. The stock drops only when `useBonus` is called with that id. Both moves can be
 * interrupted, so each removes the tweens of the other before adding its own. The bag's y 0 is its
 * lower edge, and its pictures extend upwards.
 */
#include "plugins/application/views/screen/ui/game/Bag.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "utils/Toolkit.h"

#include <numbers>

namespace game {
namespace {

constexpr double ICON_SHRINK = 3.17;
constexpr Color STOCK = 0xFFBD03;
constexpr Color USED_STOCK = 0x9B9B9B;
constexpr Color NO_STOCK = 0xFF0000;
constexpr Color CHIP = 0x28101E;
constexpr Color CHIP_EDGE = 0x4F3B47;
constexpr double MOVE_SECONDS = 0.3;
constexpr double STAGGER = 0.1;
constexpr double DIM_SECONDS = 0.5;
constexpr double POP_SECONDS = 0.3;
constexpr int POP_COUNT = 3;

struct Place {
    double x;
    double y;
};

// Shares of the stage, indexed by a bubble's position. `build` makes at most as many bubbles as
// there are places.
constexpr Place OPEN_PLACES[] = {{0.06, 0.57}, {0.16, 0.64}, {0.25, 0.75}, {0.28, 0.93}};

Ref<Image> bonusIcon(int id) {
    const auto icon = makeImage("bonus" + std::string(BonusVo::BONUS_NAME.at(static_cast<std::size_t>(id))));
    icon->setScale(1 / ICON_SHRINK);
    icon->alignPivot();
    return icon;
}

Ref<Image> chip(double radius, bool plain) {
    // At least 1 pixel is left around the disc for its edge: a radius of 10 gives 22 pixels and a
    // centre at 11.
    const int size = static_cast<int>(std::ceil(2 * radius + 2));
    Bitmap bitmap(size, size);
    Drawing()
        .circle({size / 2.0, size / 2.0}, radius, Fill::solid(plain ? WHITE : CHIP),
                plain ? Stroke{} : Stroke{DisplayScale::coef, CHIP_EDGE})
        .drawInto(bitmap);
    return Image::fromBitmap(std::move(bitmap));
}

} // namespace

BonusBubble::BonusBubble(int position, Ref<BonusVo> bonus, std::string state)
    : _position(position), _bonus(std::move(bonus)), _state(std::move(state)) {}

void BonusBubble::setUp() {
    SpriteRemovable::setUp();
    redraw();
}

void BonusBubble::setState(std::string state) {
    _state = std::move(state);
    redraw();
}

void BonusBubble::useBonus() {
    // The count lives in the bonus itself, which the bubble only refers to, and stops at 0.
    _bonus->currentValue = std::max(0, _bonus->currentValue - 1);
    setState(USED);
}

void BonusBubble::redraw() {
    // An available bonus without stock becomes `NONE`. A used one keeps its state even at 0, so it
    // stays grey and shows x0.
    if (_state == AVAILABLE && _bonus->currentValue <= 0)
        _state = NONE;
    // Everything is drawn anew, so no child of a bubble may be kept across a change of state.
    UtilsDisplayGpu::destroyGpuChildren(this);
    const bool grey = _state == UNAVAILABLE || _state == USED;
    const auto back = addImage(this, _state == NONE ? "backBonusNone" : "backBonus");
    const double backWidth = back->width();
    const double backHeight = back->height();
    back->setPivot(0.55 * backWidth, backHeight / 2);
    // The back fans out by position: -69 degrees for 0, -46 for 1, -23 for 2 and upright for 3.
    back->setRotation(-23 * (3 - _position) * std::numbers::pi / 180);
    const auto icon = addChild(bonusIcon(_bonus->id));
    const double radius = 0.31 * backHeight;
    const auto disc = addChild(chip(radius, _state == UNAVAILABLE));
    disc->setPosition(backWidth / 2 - 0.7 * disc->width(), -1.2 * disc->height());
    if (_state == UNAVAILABLE) {
        const auto lock = addImage(this, "bonusLock");
        shrinkToFit(lock, disc->width(), disc->height());
        centerIn(lock, disc->bounds());
    } else {
        const Color color = _state == NONE ? NO_STOCK : (_state == USED ? USED_STOCK : STOCK);
        const auto count = addText(this, "x" + std::to_string(_state == NONE ? 0 : _bonus->currentValue),
                                   {.font = "Feast",
                                    .size = 14,
                                    .color = color,
                                    .bold = true,
                                    .maxWidth = disc->width(),
                                    .maxHeight = disc->height()});
        centerIn(count, disc->bounds());
    }
    if (grey) {
        back->setFilter(ColorMatrix::saturation(0));
        icon->setFilter(ColorMatrix::saturation(0));
    }
    setTouchable(_state == AVAILABLE);
}

UIBonusPop::UIBonusPop(Ref<Sprite> container) : BasicStUI(std::move(container)) {}

void UIBonusPop::_buildUI() {
    _picture = addCenteredImage(uiContainer(), "bonusPop");
    ui->setScale(0);
}

void UIBonusPop::showPop(const std::string& message) {
    // Each message has its own time on screen: one that comes while another is shown starts the count again,
    // so that the pop never stays behind.
    Ticker::getInstance().removeListener(this);
    Ticker::getInstance().addListener(static_cast<CountTickerListener*>(this), POP_COUNT);
    if (_text)
        UtilsDisplayGpu::destroyGpuUI(_text);
    // The plate above the picture's pointer holds the words.
    const Rect picture = _picture->bounds();
    const Rect plate{picture.x + 0.1 * picture.width, picture.y + 0.12 * picture.height, 0.8 * picture.width,
                     0.6 * picture.height};
    _text = addText(uiContainer(), message,
                    {.font = "Arial",
                     .size = 8,
                     .align = HAlign::Center,
                     .multiLine = true,
                     .maxWidth = plate.width,
                     .maxHeight = plate.height});
    centerIn(_text, plate);
    // Drops a hide under way together with its `HIDDEN`, on which `Bag` would destroy the pop that
    // has just got a new message.
    displayClock().removeTweens(ui);
    tween(ui, POP_SECONDS).to(prop::scale, 1).ease(Ease::In).onComplete(callback([](UIBonusPop& self) {
        self.callEvent(SHOWN);
    }));
}

void UIBonusPop::hidePop() {
    Ticker::getInstance().removeListener(this);
    displayClock().removeTweens(ui);
    tween(ui, POP_SECONDS).to(prop::scale, 0).ease(Ease::In).onComplete(callback([](UIBonusPop& self) {
        self.callEvent(HIDDEN);
    }));
}

void UIBonusPop::tearDown() {
    Ticker::getInstance().removeListener(this);
    BasicStUI::tearDown();
}

Bag::Bag(Bonuses bonuses, int currentBoss) : _bonuses(std::move(bonuses)), _currentBoss(currentBoss) {}

void Bag::setUp() {
    SpriteRemovable::setUp();
    // Once only, as a second `build` would add a second set of bubbles.
    addEventListenerOnce(NodeEvent::ADDED_TO_STAGE, callback(&Bag::build));
}

void Bag::build() {
    // Covers a stage's height upwards from the bag's y 0. Added first, it lies beneath the bubbles
    // and pictures.
    _dim = addQuad(this, {0, -stageHeight(), stageWidth(), stageHeight()}, BLACK, 0);
    _dim->setTouchable(false);
    for (std::size_t i = 0; i < std::min<std::size_t>(4, _bonuses.size()); ++i) {
        const auto& bonus = _bonuses[i];
        // With `_currentBoss` at 2, a bonus of level 2 is available and one of level 3 is not.
        const char* state = _currentBoss < bonus->level ? BonusBubble::UNAVAILABLE : BonusBubble::AVAILABLE;
        const auto bubble = addChild(make<BonusBubble>(static_cast<int>(i), bonus, state));
        bubble->setName("bonus" + bonus->name());
        bubble->addEventListener(TouchEvent::ENDED, callback(&Bag::onBubbleTouch, bubble));
        bubble->setVisible(false);
        _bubbles.push_back(bubble);
    }
    // Shows the closed picture and moves the hidden bubbles inside it, where `open` starts them.
    // It does nothing if `_state` is already `CLOSED`.
    close();
}

int Bag::change() {
    if (_state == OPEN)
        close();
    else
        open();
    return _state;
}

void Bag::open() {
    if (_state == OPEN)
        return;
    _state = OPEN;
    if (!_opened) {
        _opened = addImage(this, "openedBag");
        _opened->setY(-_opened->height());
    }
    setChildIndex(_opened, numChildren() - 1);
    _opened->setVisible(true);
    if (_closed)
        _closed->setVisible(false);
    for (const auto& bubble : _bubbles) {
        // A closing tween left running would hide the bubble when it ends.
        displayClock().removeTweens(bubble);
        bubble->setVisible(true);
        const Place place = OPEN_PLACES[bubble->position()];
        // The places are on the stage, the tweens in the bag's own coordinates. On a stage of 1000
        // by 600 the first is (60, 342).
        const Point target = globalToLocal({place.x * stageWidth(), place.y * stageHeight()});
        tween(bubble, MOVE_SECONDS)
            .to(prop::x, target.x)
            .to(prop::y, target.y)
            .delay(STAGGER * bubble->position())
            .ease(Ease::In);
    }
    // An icon picked before is dropped, so that another bonus can be chosen.
    removeIcon();
    displayClock().removeTweens(_dim);
    tween(_dim, DIM_SECONDS).to(prop::alpha, 0.5).ease(Ease::Out).onComplete(callback(&Bag::onDimShown));
}

void Bag::onDimShown() {
    // The dimming catches touches only once it is fully shown, and not if the bag has closed
    // meanwhile.
    if (_state == OPEN)
        _dim->setTouchable(true);
}

void Bag::close() {
    if (_state == CLOSED)
        return;
    _state = CLOSED;
    if (!_closed) {
        _closed = addImage(this, "closedBag");
        _closed->setName("closedBag");
        _closed->setY(-_closed->height());
    }
    setChildIndex(_closed, numChildren() - 1);
    _closed->setVisible(true);
    if (_opened)
        _opened->setVisible(false);
    // Back under the closed picture, where they hide until the bag opens again.
    const Point inside{_closed->width() / 2, -_closed->height() / 2};
    for (const auto& bubble : _bubbles) {
        displayClock().removeTweens(bubble);
        tween(bubble, MOVE_SECONDS)
            .to(prop::x, inside.x)
            .to(prop::y, inside.y)
            .delay(STAGGER * bubble->position())
            .ease(Ease::In)
            .onComplete(callbackOn(bubble, [](BonusBubble& self) { self.setVisible(false); }));
    }
    _dim->setTouchable(false);
    displayClock().removeTweens(_dim);
    tween(_dim, DIM_SECONDS).to(prop::alpha, 0).ease(Ease::Out);
    // The closed picture was just raised above everything, so the icon must follow to be seen on
    // it.
    if (_icon)
        setChildIndex(_icon, numChildren() - 1);
}

void Bag::onBubbleTouch(const Ref<BonusBubble>& bubble, const Touch&) {
    // One pick at a time: while an icon is out, further touches are ignored until `removeIcon`.
    if (_icon || bubble->state() != BonusBubble::AVAILABLE)
        return;
    const auto closed = _closed ? _closed : addImage(this, "closedBag");
    _icon = addChild(bonusIcon(bubble->id()));
    _icon->setName("pickedBonus");
    _icon->setPosition(closed->width() / 2, -closed->height() / 2);
    _icon->addEventListener(TouchEvent::ENDED, callback(&Bag::onIconTouch));
    // Last, so that a listener that closes the bag or calls `useBonus` finds the icon in place.
    dispatchEvent(StBonusEvent::SELECT_BONUS, bubble->id());
}

void Bag::onIconTouch(const Touch&) {
    removeIcon();
}

void Bag::removeIcon() {
    if (_icon)
        UtilsDisplayGpu::destroyGpuUI(_icon);
    _icon = nullptr;
}

void Bag::useBonus(int id) {
    removeIcon();
    for (const auto& bubble : _bubbles)
        if (bubble->id() == id)
            bubble->useBonus();
}

void Bag::showPop(const std::string& message) {
    if (!_pop) {
        _pop = own<UIBonusPop>(addSprite(this));
        _pop->addEvent(UIBonusPop::HIDDEN, callback(&Bag::onPopHidden));
        const auto& picture = _state == OPEN && _opened ? _opened : _closed;
        const double pictureWidth = picture ? picture->width() : 0;
        const double pictureHeight = _closed ? _closed->height() : 0;
        // Placed once, when the pop is made. With pictures 100 wide and 80 high it stands at (150,
        // -120).
        _pop->move(1.5 * pictureWidth, -pictureHeight - pictureHeight / 2);
    }
    _pop->showPop(message);
}

void Bag::onPopHidden() {
    if (_pop)
        _pop->destroy();
    // The next message then makes a new pop, placed for the state of the bag at that time.
    _pop = nullptr;
}

} // namespace game
