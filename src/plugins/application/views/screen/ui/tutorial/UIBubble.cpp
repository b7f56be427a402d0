#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"

#include "platform/text/OutlineText.h"
#include "utils/Toolkit.h"
#include "utils/text/FontsManager.h"

namespace game {
namespace {

constexpr double SHOW_DELAY = 0.5;
constexpr double GROW_SECONDS = 0.3;
constexpr double NEXT_HEIGHT = 14;
constexpr double NEXT_SIZE = 8;
constexpr double NEXT_BOTTOM_MARGIN = 8;
/// The share of its size that the continue line may shrink to in a narrow bubble, still readable.
constexpr double NEXT_SMALLEST = 0.8;
constexpr Color NEXT_COLOR = 0x6E5A64;
constexpr double MESSAGE_SIZE = 48;
/// The body's width over the message box's, which stands in its middle.
constexpr double MESSAGE_WIDTH_SHARE = 1.2;
/// Above the message, and below it when no continue line follows, as a share of the message's font size.
constexpr double MESSAGE_PAD = 0.5;
/// Steps of the search for the narrowest box that sets the message in as few lines as the widest one.
constexpr int NARROWING_STEPS = 10;
/// Tall enough for any message: it is measured unbounded, then given the height it takes.
constexpr double MEASURING_HEIGHT = 1e5;

struct SpearPlace {
    double degrees;
    double x; ///< as a share of the width, plus `xScaled` times the scale
    double xScaled;
    double y; ///< as a share of the height, plus `yScaled` times the scale
    double yScaled;
    bool flipped;
};

/// By direction, 1 to 6.
constexpr SpearPlace SPEAR_PLACES[] = {
    {0, 1, -6, 0.7, 0, false}, {180, 0, 5, 0.7, 0, true}, {90, 0.85, 0, 1, -8, true},
    {0, 0.1, 0, 1, 0, false},  {0, 1, -7, 0.2, 0, true},  {90, 0, 2, 0.1, 0, false},
};

} // namespace

UIBubble::UIBubble(std::string text, double width, double height, int direction, bool animate, bool clickNext)
    : _text(std::move(text)), _roomWidth(width), _roomHeight(height), _maxWidth(width), _maxHeight(height),
      _direction(direction), _animate(animate), _clickNext(clickNext) {}

void UIBubble::setUp() {
    SpriteRemovable::setUp();
    _body = addChild(make<QuadBatch>());
    _message = make<TextField>(_roomWidth / MESSAGE_WIDTH_SHARE, _roomHeight, _text, "Arial",
                               ScaleFactor::resize(MESSAGE_SIZE), BLACK, true);
    _message->setAutoScale(true);
    _message->setTouchable(false);
    addChild(_message);
    // It only speaks: touches go to what lies beneath.
    setTouchable(false);
    fitToText();
    if (_animate)
        setScale(0);
}

/// As narrow as sets the message in no more lines than the whole room's width would, and as tall as those lines and
/// the continue line need: a short word makes a small bubble, a sentence a wide one, and none floats in empty space.
void UIBubble::fitToText() {
    const double size = ScaleFactor::resize(MESSAGE_SIZE);
    const auto measure = [&](double width) {
        TextField lines(width, MEASURING_HEIGHT, _text, "Arial", size, BLACK, true);
        lines.setAutoSize(TextAutoSize::Vertical);
        return std::pair(lines.lineCount(), lines.textBounds());
    };
    const double widest = _roomWidth / MESSAGE_WIDTH_SHARE;
    const auto [lineCount, full] = measure(widest);
    // The letters' ink reaches a hair past their box.
    double narrow = std::min(widest, std::ceil(full.width) + 2 * OutlineText::GUTTER);
    double wide = widest;
    // Lines of a sentence set narrower than the room would only be more cramped: a message of one or two lines
    // alone draws in.
    if (lineCount > 2)
        narrow = wide;
    for (int step = 0; step < NARROWING_STEPS && measure(narrow).first > lineCount; ++step) {
        const double middle = (narrow + wide) / 2;
        (measure(middle).first > lineCount ? narrow : wide) = middle;
        if (wide - narrow < 1)
            narrow = wide;
    }
    // The continue line spans the body, and draws a little smaller in the narrowest.
    _maxWidth = std::max(std::min(_roomWidth, std::ceil(narrow * MESSAGE_WIDTH_SHARE)),
                         std::ceil(NEXT_SMALLEST * nextWidth() * MESSAGE_WIDTH_SHARE));
    _maxHeight = _roomHeight;
    _maxHeight = std::min(_roomHeight, std::ceil(heightFor(measure(_maxWidth / MESSAGE_WIDTH_SHARE).second.height)));
    layOut();
}

/// The continue line's words, which the body holds too.
double UIBubble::nextWidth() const {
    if (!_clickNext)
        return 0;
    TextField line(
        MEASURING_HEIGHT, NEXT_HEIGHT * DisplayScale::scale, GetTrad::getString("INTERFACE_INSTRUCTION_TOUCH", "ftu"),
        FontsManager::getInstance().getFontName("VezeduRavur"), NEXT_SIZE * DisplayScale::scale, NEXT_COLOR, true);
    line.setAutoSize(TextAutoSize::Horizontal);
    return line.textBounds().width;
}

void UIBubble::layOut() {
    const bool wasBelow = _messageBelow;
    drawBody(_direction);
    const double pad = padding();
    const double messageWidth = _maxWidth / MESSAGE_WIDTH_SHARE;
    _message->setSize(messageWidth, std::max(1.0, _maxHeight - pad - below()));
    _message->setPosition((_maxWidth - messageWidth) / 2, pad);
    if (wasBelow)
        update(_direction);
    else
        stackOnTop();
    // In its own coordinates, whatever scale it grows at: the position is the centre, and stays where it was.
    const Rect all = _body->bounds().united(_message->bounds()).united(_next->bounds());
    setPivot(all.x + all.width / 2, all.y + all.height / 2);
    maxWidth = all.width;
    maxHeight = all.height;
}

void UIBubble::drawBody(int direction) {
    _body->reset();
    const Ref<Texture> half = GpuAssets::getTexture("bossDialogBulle");
    const auto left = make<Image>(half);
    left->setSize(_maxWidth / 2, _maxHeight);
    _body->add(*left);
    const auto right = make<Image>(half);
    right->setSize(_maxWidth / 2, _maxHeight);
    right->setScaleX(-right->scaleX());
    right->setX(_maxWidth);
    _body->add(*right);
    const auto spear = make<Image>(GpuAssets::getTexture("bossDialogArrow"));
    placeSpear(*spear, direction);
    _body->add(*spear);

    destroyAndReset(_next);
    _next = make<TextField>(_maxWidth / MESSAGE_WIDTH_SHARE, NEXT_HEIGHT * DisplayScale::scale,
                            GetTrad::getString("INTERFACE_INSTRUCTION_TOUCH", "ftu"),
                            FontsManager::getInstance().getFontName("VezeduRavur"), NEXT_SIZE * DisplayScale::scale,
                            NEXT_COLOR, true);
    _next->setAutoScale(true);
    _next->setTouchable(false);
    _next->setVisible(_clickNext);
    addAt(this, _next, (_maxWidth - _next->width()) / 2,
          _maxHeight - NEXT_BOTTOM_MARGIN * DisplayScale::scale - _next->height());
}

void UIBubble::placeSpear(Image& spear, int direction) {
    spear.setRotation(0);
    spear.setScale(1);
    _direction = direction;
    if (direction < RIGHT_DOWN || direction > LEFT_UP) {
        spear.setPosition(0, 0);
        return;
    }
    const SpearPlace& place = SPEAR_PLACES[direction - 1];
    const double scale = DisplayScale::scale;
    spear.setPosition(place.x * _maxWidth + place.xScaled * scale, place.y * _maxHeight + place.yScaled * scale);
    spear.setRotation(radians(place.degrees));
    if (place.flipped)
        spear.setScaleY(-1);
}

void UIBubble::update(int direction) {
    drawBody(direction);
    addChild(_body);
    addChild(_next);
    _messageBelow = true;
}

void UIBubble::show() {
    _status = "shown";
    displayClock().removeTweens(this);
    tween(this, GROW_SECONDS).delay(SHOW_DELAY).to(prop::scale, 1).onComplete(callback([](UIBubble& self) {
        self.dispatchEvent(SHOWN);
    }));
}

void UIBubble::hide() {
    _status = "hidden";
    displayClock().removeTweens(this);
    tween(this, GROW_SECONDS).to(prop::scale, 0).onComplete(callback([](UIBubble& self) {
        self.dispatchEvent(HIDDEN);
    }));
}

void UIBubble::updateTxt(const std::string& text, bool next) {
    _text = text;
    _message->setText(text);
    _clickNext = next;
    _messageBelow = false;
    fitToText();
}

void UIBubble::stackOnTop() {
    addChild(_body);
    addChild(_message);
    addChild(_next);
    _messageBelow = false;
}

double UIBubble::fittedHeight() const {
    return _maxHeight;
}

/// The message under a pad, then the continue line or another pad.
double UIBubble::heightFor(double words) const {
    return padding() + words + below();
}

double UIBubble::padding() const {
    return MESSAGE_PAD * ScaleFactor::resize(MESSAGE_SIZE);
}

double UIBubble::below() const {
    return _clickNext ? (NEXT_HEIGHT + NEXT_BOTTOM_MARGIN) * DisplayScale::scale : padding();
}

double UIBubble::widestText() const {
    return _roomWidth / MESSAGE_WIDTH_SHARE;
}

void UIBubble::remove() {
    UtilsDisplayGpu::destroyGpuChildren(this);
}

} // namespace game
