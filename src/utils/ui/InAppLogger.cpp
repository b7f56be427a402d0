/*
 * Shows the console log on the stage itself, in a panel that starts hidden and is toggled by a
 * translucent square in the lower left corner. The panel first replays the lines logged so far,
 * then listens for new ones, and both go through the same append step.
 */
#include "utils/ui/InAppLogger.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/uikit/ScrollContainer.h"
#include "utils/text/WhiskoraTextField.h"
#include "utils/ui/Compose.h"
#include "utils/ui/Sizes.h"

namespace utils {
namespace {

constexpr double BUTTON_SIDE = 30;
constexpr Color BUTTON_COLOR = 0xFF0000;
constexpr double BUTTON_ALPHA = 0.5;
constexpr double PANEL_ALPHA = 0.8;
constexpr double FONT_SIZE = 7;

/// The lines of the console log, the newest at the bottom, over the upper half of the stage.
class Console : public Sprite {
public:
    explicit Console(const Rect& area) : _area(area) {}

    // The event also comes when the finger is lifted elsewhere, so a touch that slid off the
    // button is ignored here.
    void onButtonReleased(const Touch& touch) {
        if (touch.target->stageBounds().contains(touch.position))
            setVisible(!visible());
    }

protected:
    void setUp() override {
        setVisible(false);
        addQuad(this, _area, BLACK, PANEL_ALPHA);
        // The list comes after the quad so that it lies above it, and before the replay, which
        // already writes into it.
        _list = addChild(make<ScrollContainer>(_area.width, _area.height));
        for (const std::string& line : ConsoleLog::lines())
            append(line);
        ConsoleLog::lineAdded().add(callback(&Console::append));
    }

private:
    void append(const std::string& line) {
        // Making room before adding keeps the list at MAX_LINES fields or fewer.
        if (_list->children().size() >= ConsoleLog::MAX_LINES)
            dropOldestLine();
        // The last field is fetched before the new one is made, because the new one adds itself to
        // the list and would then be the last. Its starting height of 0 grows with the text.
        const Ref<Node> last = _list->childAt(_list->numChildren() - 1);
        const auto field = make<WhiskoraTextField>(_area.width, 0, line, "Arial", convertFactor(FONT_SIZE), WHITE,
                                                   false, _list, TextAutoSize::Vertical);
        field->setY(last ? last->bounds().bottom() : 0);
        _list->setVerticalScrollPosition(_list->maxScrollPosition().y);
    }

    // Closes the gap at the top: with heights of 10 and 20, dropping the first moves the second
    // from y = 10 to 0. The new line is then placed under the shifted ones.
    void dropOldestLine() {
        const double freed = _list->removeChildAt(0)->height();
        for (const Ref<Node>& field : _list->children())
            field->setY(field->y() - freed);
    }

    Rect _area;
    Ref<ScrollContainer> _list;
};

} // namespace

void InAppLogger::initialize(Stage& stage) {
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    const double side = convertSize(BUTTON_SIDE);
    const auto console = stage.addChild(make<Console>(Rect{0, 0, width, height / 2}));
    // Added after the console, the button lies above it and sits flush with the bottom edge: on a
    // stage 1280 high, a side of 60 puts it at y = 1220.
    const auto button = addQuad(stage, {0, height - side, side, side}, BUTTON_COLOR, BUTTON_ALPHA);
    button->addEventListener(TouchEvent::ENDED, callbackOn(console, &Console::onButtonReleased));
}

} // namespace utils
