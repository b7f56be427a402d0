/*
 * Gathers the event classes of the game and lets each one register its own commands in a single
 * CommandMap. The one public entry point passes the map to a template, which calls the static map
 * of each listed class in turn. Adding an event class takes both an include and an entry in the
 * list.
 */
#include "plugins/application/commands/events/EventList.h"

#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/DeckEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/NavigateEvent.h"
#include "plugins/application/commands/events/ParametersEvent.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/commands/events/SoundsEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/StorageEvent.h"
#include "plugins/application/commands/events/SwapEvent.h"
#include "plugins/application/commands/events/TournamentEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"

namespace game {
namespace {

// Folds over the comma operator, which evaluates from left to right, so classes register in the
// order listed: for CardEvent, PushEvent it becomes CardEvent::map(commandMap),
// PushEvent::map(commandMap). An empty list is valid and does nothing.
template <IEvent... Classes>
void mapAll(CommandMap& commandMap) {
    (Classes::map(commandMap), ...);
}

} // namespace

void EventList::map(CommandMap& commandMap) {
    // The same map goes by reference to all the classes, so their entries add up in one place.
    mapAll<EventApplication, ConnectionEvent, FacebookEvent, GameLBEvent, BonusEvent, CardEvent, PushEvent, DeckEvent,
           WhiskoraUserEvent, MapEvent, LotteryEvent, NavigateEvent, ParametersEvent, RoomEvent, ShopEvent, SoundsEvent,
           StartUpEvent, StorageEvent, SwapEvent, TournamentEvent, TutorialEvent, SocketEvent, BossEvent>(commandMap);
}

} // namespace game
