#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"

#include "platform/text/OutlineText.h"
#include "utils/Toolkit.h"
#include "utils/text/FontsManager.h"

#include <cctype>
#include <string_view>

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
/// A line of a bubble holds at least this many words, and a sentence of up to `SHORT_SENTENCE` words sets in no more
/// than `SHORT_LINES` lines. One of `TWO_LINE_WORDS` words or more may take two lines, which the bubble balances as it
/// draws in: five words read well as three and two.
constexpr int WORDS_A_LINE = 3;
constexpr int SHORT_SENTENCE = 12;
constexpr int SHORT_LINES = 3;
constexpr int TWO_LINE_WORDS = 4;
/// A message of this many lines or more with no more words than this a line reads as a column.
constexpr int CRAMPED_LINES = 3;
constexpr int CRAMPED_WORDS = 2;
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

/// By direction, 1 to 8.
constexpr SpearPlace SPEAR_PLACES[] = {
    {0, 1, -6, 0.7, 0, false}, {180, 0, 5, 0.7, 0, true}, {90, 0.85, 0, 1, -8, true},  {0, 0.1, 0, 1, 0, false},
    {0, 1, -7, 0.2, 0, true},  {90, 0, 2, 0.1, 0, false}, {-90, 0.75, 0, 0, 8, false}, {-90, 0.25, 0, 0, 8, true},
};

/// Its words, not counting the marks that stand apart in French.
int wordsIn(std::string_view text) {
    int words = 0;
    bool inWord = false;
    bool lettered = false;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (!space) {
            inWord = true;
            // A byte of a longer character is a letter's.
            lettered = lettered || std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
        } else if (inWord) {
            words += lettered ? 1 : 0;
            inWord = lettered = false;
        }
    }
    return words + (inWord && lettered ? 1 : 0);
}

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
    if (direction < RIGHT_DOWN || direction > TOP_LEFT) {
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
    showAfter(SHOW_DELAY);
}

void UIBubble::showAfter(double seconds) {
    _status = "shown";
    displayClock().removeTweens(this);
    tween(this, GROW_SECONDS).delay(seconds).to(prop::scale, 1).onComplete(callback([](UIBubble& self) {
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

bool UIBubble::setsInLines() const {
    const int words = wordsIn(_text);
    const int most = words <= SHORT_SENTENCE ? std::min(SHORT_LINES, words / WORDS_A_LINE) : words / WORDS_A_LINE;
    // At the very width where a line still fits, its ink may reach a hair past the box.
    const Rect ink = _message->inkBounds();
    const bool inside = ink.isEmpty() || (ink.x >= 0 && ink.right() <= _message->width());
    return inside && _message->lineCount() <= std::max(words >= TWO_LINE_WORDS ? 2 : 1, most);
}

bool UIBubble::cramped() const {
    const int lines = _message->lineCount();
    return lines >= CRAMPED_LINES && wordsIn(_text) <= CRAMPED_WORDS * lines;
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
