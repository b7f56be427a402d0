/*
 * Checks event dispatch by letting callbacks append to one shared string, so a single comparison
 * shows who ran, in what order and with which arguments. A listener object hands out callbacks
 * bound to itself, the dispatcher calls them with the payload, and each test then reads the
 * string. The later tests take away the listener, the dispatcher or a signal while a call is
 * pending or running.
 */
#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr EventType<int, std::string> SCORED{"scored"};
constexpr EventType<Cancelable&> CLOSING{"closing"};

// Each method leaves its own mark in the log. `tearDown` answers `destroy()`: merely dropping the
// last reference, as one test does, leaves no "~".
struct Listener : Object {
    explicit Listener(std::string& log) : log(log) {}
    using Object::callback;

    void whole(int points, const std::string& who) { log += who + std::to_string(points); }
    void prefix(int points) { log += std::to_string(points); }
    void tagged(const std::string& tag, int points) { log += tag + std::to_string(points); }
    void none() const { log += "."; }
    void tearDown() override { log += "~"; }

    std::string& log;
};

struct Events : testing::Test {
    std::string log;
    Ref<EventDispatcher> source = make<EventDispatcher>();
    Ref<Listener> listener = make<Listener>(log);
};

static_assert(!std::is_constructible_v<Callback<std::string>, OwnedCall<decltype(&Listener::prefix)>>,
              "a wrong payload must not compile");

// Trace of the log: `none` at priority 1 writes ".", then at the default priority come "rat7", "7"
// and "#7" in the order added, and priority -1 ends with "!". The last registration adds no second
// dot, because wrapping `none` in `Callback<>` keeps it equal to the one already there.
TEST_F(Events, ListenersTakeAnyPrefixOfThePayloadInOrderOfPriority) {
    source->addEventListener(SCORED, listener->callback(&Listener::whole));
    source->addEventListener(SCORED, listener->callback(&Listener::prefix));
    source->addEventListener(SCORED, listener->callback(&Listener::tagged, "#"));
    source->addEventListener(SCORED, listener->callback(&Listener::none), 1);
    source->addEventListener(SCORED, listener->callback([](Listener& self) { self.log += "!"; }), -1);
    source->addEventListener(SCORED, Callback<>(listener->callback(&Listener::none)));
    EXPECT_TRUE(source->dispatchEvent(SCORED, 7, "rat"));
    EXPECT_EQ(log, ".rat77#7!");
}

TEST_F(Events, AddingTwiceDoesNothingAndRemovingWorks) {
    source->addEventListener(SCORED, listener->callback(&Listener::prefix));
    source->addEventListener(SCORED, listener->callback(&Listener::prefix));
    source->dispatchEvent(SCORED, 1, "");
    source->removeEventListener(SCORED, listener->callback(&Listener::prefix));
    EXPECT_FALSE(source->dispatchEvent(SCORED, 2, ""));
    EXPECT_EQ(log, "1");
}

// The first pass writes only "a1": `prefix` was removed before its turn and `none` must wait for
// the next pass. The second writes "b2" and then ".", and the once-only listener no longer runs.
TEST_F(Events, APassSkipsWhatWasRemovedOrAddedDuringIt) {
    source->addEventListenerOnce(SCORED, [&] {
        source->removeEventListener(SCORED, listener->callback(&Listener::prefix));
        source->addEventListener(SCORED, listener->callback(&Listener::none), -1);
    });
    source->addEventListener(SCORED, listener->callback(&Listener::prefix));
    source->addEventListener(SCORED, listener->callback(&Listener::whole));
    source->dispatchEvent(SCORED, 1, "a");
    source->dispatchEvent(SCORED, 2, "b");
    EXPECT_EQ(log, "a1b2.");
}

TEST_F(Events, OwnerAndSourceMayBothGoInsideACallback) {
    source->addEventListener(SCORED, listener->callback([&](Listener& self) {
        // The second `destroy()` must not tear down again, hence one "~" in the log. The running
        // call keeps its owner alive after both references are gone, so `self.none()` can still
        // write.
        self.destroy();
        self.destroy();
        listener.reset();
        source.reset();
        self.none();
    }));
    source->addEventListener(SCORED, listener->callback(&Listener::prefix));
    source->dispatchEvent(SCORED, 1, "");
    EXPECT_EQ(log, "~.");
}

TEST_F(Events, ALateAnswerFindsNobody) {
    const Callback<int> answer = listener->callback(&Listener::prefix);
    listener.reset();
    answer(1);
    EXPECT_FALSE(answer);
    EXPECT_EQ(log, "");
}

TEST_F(Events, AListenerCanCancel) {
    source->addEventListener(CLOSING, [](Cancelable& event) { event.preventDefault(); });
    Cancelable closing;
    source->dispatchEvent(CLOSING, closing);
    EXPECT_TRUE(closing.isDefaultPrevented());
}

TEST_F(Events, OneStringWithTwoPayloadsIsRefused) {
    // A listener without parameters still ties "scored" to the payload of `SCORED`, so the clash
    // shows at dispatch.
    source->addEventListener(SCORED, [] {});
    EXPECT_THROW(source->dispatchEvent(EventType<double>{"scored"}, 1.0), std::logic_error);
}

TEST_F(Events, ASignalMayBeFreedByItsObserver) {
    auto signal = std::make_unique<Signal<int>>();
    // The signal dies during its own dispatch, which must then stop before reaching the second
    // observer.
    signal->add([&] { signal.reset(); });
    signal->add(listener->callback(&Listener::prefix));
    signal->dispatch(1);
    EXPECT_EQ(log, "");
}

} // namespace
