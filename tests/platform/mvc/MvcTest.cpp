/*
 * Drives a context through events and looks at how long the objects it creates stay alive.
 * Commands add to a ledger that the context's injector owns and leave weak references there, so a
 * test can see when they expire. Mediators are created and dropped by view events, and injectors
 * are checked for how they look up mappings.
 */
#include "platform/mvc/Command.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/mvc/ViewEvent.h"
#include "platform/time/Clocks.h"
#include "platform/time/Loop.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr EventType<int> ASK{"ask"};
constexpr EventType<int> ANSWER{"answer"};

struct Ledger {
    int total = 0;
    std::vector<Weak<Object>> commands;
};

// Goes through two waits: first for `ANSWER`, then for a delay of one second. Nothing here holds a
// strong reference to the command, so its listener and then its delayed call must keep it alive.
struct WaitingCommand : Command {
    void execute(int amount) {
        inject<Ledger>().total += amount;
        inject<Ledger>().commands.push_back(weak_from_this());
        listen(ANSWER, &WaitingCommand::onAnswer);
    }
    void onAnswer(int amount) {
        // Ends the first wait, so a further `ANSWER` can't schedule a second payment for the same
        // command.
        unlisten(ANSWER);
        displayClock().delayCall(callback(&WaitingCommand::pay, amount), 1);
    }
    void pay(int amount) { inject<Ledger>().total += amount; }
};

struct Screen : Object {
    int shown = 0;
    bool released = false;
};

struct ScreenMediator : MediatorOf<Screen> {
    void onRegister() override { listen(ANSWER, &ScreenMediator::show); }
    void onRemove() override { view().released = true; }
    void show(int value) { view().shown = value; }
};

struct Mvc : testing::Test {
    Mvc() { context->mapSingleton<Ledger>(); }
    Ledger& ledger() { return *context->injector().getInstance<Ledger>(); }

    Ref<Context> context = make<Context>();
    // Refers into the context, so it must not be used once a test has reset `context`.
    EventDispatcher& bus = context->eventDispatcher();
};

// Mapping twice still gives one command per event. The asks make the total 1 + 2 = 3, and a second
// after the answer both commands pay 10, which gives 23.
TEST_F(Mvc, EachEventGetsACommandThatLivesUntilItsLastWaitEnds) {
    context->commandMap().mapEvent<WaitingCommand>(ASK);
    context->commandMap().mapEvent<WaitingCommand>(ASK);
    EXPECT_TRUE(bus.hasEventListener(ASK));
    bus.dispatchEvent(ASK, 1);
    bus.dispatchEvent(ASK, 2);
    ASSERT_EQ(ledger().commands.size(), 2u);

    bus.dispatchEvent(ANSWER, 10);
    Loop::runFor(0.9);
    EXPECT_FALSE(ledger().commands[0].expired());
    Loop::runFor(0.1);
    EXPECT_TRUE(ledger().commands[0].expired() && ledger().commands[1].expired());
    EXPECT_EQ(ledger().total, 23);

    context->commandMap().unmapEvent<WaitingCommand>(ASK);
    EXPECT_FALSE(bus.hasEventListener(ASK));
}

TEST_F(Mvc, AWaitingCommandGoesWithItsContext) {
    context->moduleCommandMap().mapEvent<WaitingCommand>(ASK);
    Context::moduleDispatcher().dispatchEvent(ASK, 1);
    // Copied out beforehand, because `ledger()` goes through the context that the next line lets
    // go.
    const Weak<Object> command = ledger().commands.at(0);
    context.reset();
    EXPECT_TRUE(command.expired());
    // The module dispatcher is reached without a context and outlives this one, so the context has
    // to take its own mapping off it.
    EXPECT_FALSE(Context::moduleDispatcher().hasEventListener(ASK));
}

// The answer 4 arrives while the mediator exists and 5 after the view has left, so `shown` stays
// 4. `onRemove` can still reach the view.
TEST_F(Mvc, AMediatorComesAndGoesWithItsView) {
    const auto stage = make<EventDispatcher>();
    const auto screen = make<Screen>();
    context->mediatorMap().mapView<Screen, ScreenMediator>();
    context->mediatorMap().watch(*stage);

    stage->dispatchEvent(ViewEvent::ENTERED, *screen);
    bus.dispatchEvent(ANSWER, 4);
    stage->dispatchEvent(ViewEvent::LEFT, *screen);
    bus.dispatchEvent(ANSWER, 5);
    EXPECT_EQ(screen->shown, 4);
    EXPECT_TRUE(screen->released);
}

TEST_F(Mvc, AChildInjectorFallsBackOnItsParent) {
    const auto child = make<Injector>(refOf(&context->injector()));
    EXPECT_EQ(child->getInstance<Ledger>().get(), &ledger());
    EXPECT_FALSE(child->hasMapping<Ledger>("other"));
    EXPECT_THROW(child->getInstance<Screen>(), std::logic_error);
    // A mapping of the child's own goes before the parent's, and the parent keeps its instance.
    child->mapValue(std::make_shared<Ledger>());
    EXPECT_NE(child->getInstance<Ledger>().get(), &ledger());
}

} // namespace
