/*
 * Runs a countdown on the shared ticker, one unit per tick. When it runs out, the model sets the
 * upgrade state, stops listening and asks for the user's cards through an event.
 */
#include "plugins/application/model/ModelLabo.h"

#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/DeckEvent.h"

namespace game {

void ModelLabo::createUpgradeTimer(double seconds) {
    // A further call only replaces the count; a second registration could make it fall twice per
    // tick.
    _upgradeCount = seconds;
    if (!Ticker::getInstance().hasListener(this))
        Ticker::getInstance().addListener(static_cast<TickerListener*>(this));
}

void ModelLabo::tick() {
    _upgradeCount -= 1;
    // Zero still counts as running: a count of 2 goes 1, 0, -1 and ends on the third tick.
    if (_upgradeCount >= 0)
        return;
    setUpgradeState(true);
    _upgradeCount = 0;
    Ticker::getInstance().removeListener(this);
    dispatch(CardEvent::GET_USER_CARDS);
}

void ModelLabo::setUpgradeState(bool state) {
    _upgradeState = state;
    dispatch(DeckEvent::SET_UPGRADE_STATE, state);
}

void ModelLabo::tearDown() {
    Ticker::getInstance().removeListener(this);
    Actor::tearDown();
}

} // namespace game
