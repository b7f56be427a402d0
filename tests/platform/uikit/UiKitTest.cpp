/*
 * Plays touches, wheel turns and keys against real widgets on the shared stage and checks what
 * they report and where they end up. Input enters through the one TouchRouter, or straight through
 * the text input's own methods, and Loop::runFor then gives scrolls time to glide, spring back or
 * finish. The fixture writes the names of the events it listens for into one list, so their order
 * across several widgets can be compared.
 */
#include "platform/device/KeyCode.h"
#include "platform/display/Display.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/ImageLoader.h"
#include "platform/uikit/ScrollContainer.h"
#include "platform/uikit/TextInput.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

class UiKit : public testing::Test {
protected:
    template <class... Args>
    void note(EventDispatcher& source, const EventType<Args...>& type) {
        // The listener keeps a reference to the fixture's list, so the source must not dispatch
        // once the fixture is gone.
        source.addEventListener(type, [&events = _events, name = type.name] { events.emplace_back(name); });
    }

    // Needs a press at the starting point first, which is why the steps count from 1. The last
    // fraction is exactly 1, so the touch ends on the target, and fewer frames over the same way
    // make a faster slide.
    void slide(Point from, Point to, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            _touches.move(from + (to - from) * (double(frame) / frames));
            Loop::runFor(Loop::FRAME_SECONDS);
        }
    }

    TouchRouter& _touches = Display::touches();
    std::vector<std::string> _events;
};

/// A viewport of 200 by 200 at (100, 100) over content 1000 high.
class Scrolling : public UiKit {
protected:
    Scrolling() {
        _list->setPosition(100, 100);
        note(*_list, ScrollContainer::SCROLL_START);
        note(*_list, ScrollContainer::SCROLL_COMPLETE);
        note(*_content, TouchEvent::ENDED);
    }

    // Declared before the content, because members are initialised in this order and the content
    // is added to the list.
    Ref<ScrollContainer> _list = Display::stage().addChild(make<ScrollContainer>(200, 200));
    Ref<Quad> _content = _list->addChild(make<Quad>(200, 1000));
};

} // namespace

TEST_F(Scrolling, ATapOrASlideAcrossTheAxisIsNoScroll) {
    _touches.press({200, 200});
    slide({200, 200}, {280, 204}, 5);
    _touches.release({280, 204});
    Loop::runFor(1);
    EXPECT_THAT(_events, ElementsAre("touchEnded"));
}

TEST_F(Scrolling, ADragMovesTheContentAndCompletesAfterTheRelease) {
    _touches.press({200, 280});
    slide({200, 280}, {200, 130}, 10);
    // Holding still for a second takes the speed out of the drag, so the release throws nothing
    // and the scroll completes within 0.1 s.
    Loop::runFor(1);
    _touches.release({200, 130});
    Loop::runFor(0.1);
    EXPECT_THAT(_events, ElementsAre("scrollStart", "touchEnded", "scrollComplete"));
    // The content began at y 100 and followed the finger up by the full 150, to -50.
    EXPECT_EQ(_content->stageBounds().y, -50);
    EXPECT_EQ(_list->bounds(), (Rect{100, 100, 200, 200}));
    // The content does reach y 90, but the viewport starts at 100 and must cut off touches above
    // it.
    EXPECT_NE(TouchRouter::targetAt({200, 90}), _content.get());
}

TEST_F(Scrolling, AThrowGlidesOnAndAPullPastTheEndSpringsBack) {
    _touches.press({200, 280});
    slide({200, 280}, {200, 180}, 5);
    _touches.release({200, 180});
    Loop::runFor(2);
    // The drag itself covers only 100, so the rest has to come from the glide after the release.
    EXPECT_GT(_list->verticalScrollPosition(), 250);

    _list->setVerticalScrollPosition(0);
    _touches.press({200, 120});
    slide({200, 120}, {200, 270}, 5);
    // A pull of 150 past the top moves the content by only a third of that.
    EXPECT_NEAR(_list->verticalScrollPosition(), -50, 1);
    _touches.release({200, 270});
    Loop::runFor(1);
    EXPECT_EQ(_list->verticalScrollPosition(), 0);
}

TEST_F(Scrolling, EveryScrollCompletesHoweverItIsInterrupted) {
    const std::function<void()> interruptions[] = {
        [&] { _list->setEnabled(false); },
        [&] { _list->removeFromParent(); },
        [&] { _list->scrollToPosition(0, 0); },
        [&] {
            _touches.press({150, 150}, 1), _touches.release({150, 150}, 1);
        },
    };
    for (const auto& interrupt : interruptions) {
        _events.clear();
        // Undoes what an earlier interruption left behind, a disabled list or one taken off the
        // stage.
        _list->setEnabled(true);
        Display::stage().addChild(_list);
        _touches.press({200, 280});
        slide({200, 280}, {200, 240}, 2);
        interrupt();
        Loop::runFor(0.5);
        EXPECT_TRUE(_list->isScrolling());
        _touches.release({200, 240});
        Loop::runFor(2);
        // Looks at the last event alone, so the completion must follow whatever else was noted.
        EXPECT_EQ(_events.back(), "scrollComplete");
    }
}

TEST_F(Scrolling, TheWheelAndTheThumbScrollAndShrunkContentPullsBack) {
    _touches.turnWheel({200, 200}, {0, 1});
    // At the top there is nothing to scroll back to, so this turn must not even start a scroll.
    EXPECT_FALSE(_list->isScrolling());
    _touches.turnWheel({200, 200}, {0, -1});
    _touches.turnWheel({200, 200}, {0, -1});
    Loop::runFor(0.5);
    // Two turns of 80 each, which count as one scroll with a single start and completion.
    EXPECT_EQ(_list->verticalScrollPosition(), 160);
    EXPECT_THAT(_events, ElementsAre("scrollStart", "scrollComplete"));

    // The thumb is 40 long, so it now spans y 132 to 172.
    _list->setThumbSkin(Texture::fromBitmap(Bitmap(10, 36, WHITE)), 14, 14);
    _list->setScrollBarAlwaysShown(true);
    _touches.press({295, 150});
    slide({295, 150}, {295, 230}, 4);
    _touches.release({295, 230});
    Loop::runFor(1);
    // The thumb has 200 - 40 = 160 to travel for the content's 1000 - 200 = 800, so 80 of drag
    // scrolls 400 on from 160.
    EXPECT_EQ(_list->verticalScrollPosition(), 560);

    _content->setHeight(300);
    Loop::runFor(0.1);
    // Content of 300 in a viewport of 200 leaves at most 100 to scroll, so the old position of 560
    // is pulled back without a touch.
    EXPECT_EQ(_list->verticalScrollPosition(), 100);
}

TEST_F(UiKit, AButtonTriggersOnlyWhenEnabledAndReleasedNearIt) {
    const auto button = Display::stage().addChild(make<Button>(Texture::fromBitmap(Bitmap(100, 40, WHITE))));
    note(*button, Button::TRIGGERED);
    _touches.press({50, 20});
    _touches.move({400, 20});
    _touches.release({400, 20});
    button->setEnabled(false);
    _touches.tap({50, 20});
    EXPECT_THAT(_events, ElementsAre());

    button->setEnabled(true);
    _touches.tap({1, 1});
    EXPECT_THAT(_events, ElementsAre("triggered"));
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 100, 40}));
}

TEST_F(UiKit, AnInputTakesFocusEditsAndMasks) {
    const auto input = Display::stage().addChild(make<TextInput>(200, 40));
    note(*input, TextInput::FOCUS_IN);
    note(*input, TextInput::FOCUS_OUT);
    note(*input, TextInput::ENTER);
    input->setText("at");
    // A tap at the left edge puts the caret before "at".
    _touches.tap({1, 20});
    input->typeText("Ré\n");
    for (const int key : {KeyCode::BACKSPACE, KeyCode::RIGHT, KeyCode::DELETE, KeyCode::DELETE, KeyCode::ENTER}) {
        input->pressKey(key);
    }
    // The line break leaves no character, giving "Réat". Backspace removes the é whole, though it
    // takes more than one byte, then the caret steps over the "a" and the first delete takes the
    // "t". The second delete finds nothing at the end.
    EXPECT_EQ(input->text(), "Ra");
    input->setDisplayAsPassword(true);
    EXPECT_EQ(captionsOf(*input).at(0).text, "••");

    _touches.tap({500, 500});
    EXPECT_THAT(_events, ElementsAre("focusIn", "enter", "focusOut"));
    input->setFocus();
    input->setVisible(false);
    EXPECT_EQ(TextInput::focused(), nullptr);
}

TEST_F(UiKit, AnImageLoaderFetchesNoLocalFileAndAnswersOnlyItsLatestRequest) {
    const auto loader = make<ImageLoader>();
    note(*loader, ImageLoader::COMPLETE);
    note(*loader, ImageLoader::FAILED);
    loader->setSource("http://127.0.0.1:1/face.png");
    loader->setSource("glyphes/feast/Feast.png");
    // No failure may be reported from within setSource itself; it arrives once the loop has
    // settled, and only for the second source.
    EXPECT_THAT(_events, ElementsAre());
    Loop::settle();
    EXPECT_THAT(_events, ElementsAre("ImageLoader.failed"));
}
