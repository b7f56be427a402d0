/*
 * Goes back and forth between the laboratory and the map, counting deck requests.
 */
#include "platform/time/Loop.h"
#include "plugins/application/commands/events/DeckEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Screens.h"
#include "tests/plugins/application/RunningGameTest.h"

namespace game {
namespace {

/// The laboratory of a device account, entered without a login.
struct LaboScreenTest : RunningGameTest {
    LaboScreenTest() { Config::setText("accountType", ModelParameters::ACCOUNT_DID); }
};

TEST_F(LaboScreenTest, EachVisitAsksForTheCardsAndTheDecksOnce) {
    int asked = 0;
    context->eventDispatcher().addEventListener(DeckEvent::GET_USER_DECK, [&] { ++asked; });
    for (int visit = 1; visit <= 2; ++visit) {
        // The four seconds after each change leave time for the screens to swap before anything is
        // checked.
        raise(EventApplication::CHANGE_VIEW, std::string(Screens::LABO), std::string());
        Loop::runFor(4);
        ASSERT_TRUE(find<Node>(Screens::LABO));
        // The count must equal the visit number: lower would mean a return visit showed old data,
        // higher that one visit asked twice.
        EXPECT_EQ(asked, visit);
        raise(EventApplication::CHANGE_VIEW, std::string(Screens::MAP), std::string());
        Loop::runFor(4);
    }
}

} // namespace
} // namespace game
