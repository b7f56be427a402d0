/*
 * Loads the packed card definitions into the shared data model and then lets the start-up go on;
 * an empty set stops the start instead.
 */
#include "plugins/application/commands/startup/LoadCardsCommand.h"

#include "platform/data/Archive.h"
#include "plugins/application/Application.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/model/ModelData.h"
#include "utils/loader/BinManager.h"

namespace game {
namespace {

constexpr const char* URL = "xml/Cards.bin";
// The archive is stored and fetched again under this one id, so both uses must agree.
constexpr const char* POOL_ID = "Cards";

} // namespace

void LoadCardsCommand::execute() {
    loadRequiredArchive(URL, POOL_ID, callback(&LoadCardsCommand::onLoaded));
}

void LoadCardsCommand::onLoaded() {
    CardDefinitions& cards = inject<ModelData>().cards;
    cards = CardDefinitions(BinManager::getInstance().getObject(POOL_ID)->xml("Cards.xml"));
    // Without definitions the loaded event is not sent, so the stages that wait for it do not run.
    if (cards.size() == 0)
        return failToStart(URL);
    dispatch(StartUpEvent::CARDS_LOADED);
}

} // namespace game
