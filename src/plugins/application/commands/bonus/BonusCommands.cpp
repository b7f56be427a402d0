/*
 * Buys bonuses, records which ones the player has seen, and passes cheese gifts to the shared
 * friend request commands. Buying and marking both end in refresh(), which fetches the stocks,
 * writes them into the shared BonusVo objects and announces them. onRefreshed() is the hook for
 * what a command does after that.
 */
#include "plugins/application/commands/bonus/BonusCommands.h"

#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/MyUserModel.h"

namespace game {
namespace {

// Currencies count from 1, so currency 1 is event 80000 and currency 2 is 80001.
constexpr int EVENT_SPEND = 80000;      // + the currency - 1
constexpr int EVENT_EARN_BONUS = 70004; // + the bonus's id
constexpr int EVENT_BONUS = 90006;      // + the bonus's id
constexpr const char* BONUS_RECORD = "bonus";

} // namespace

const FriendRequestKind CHEESE_GIFT_REQUEST{.listCall = ServicesList::GET_CHEESE_GIFTS,
                                            .sendCall = ServicesList::SEND_CHEESE_GIFTS,
                                            .message = "SHAREFB_GIVEREVIVE_DESCRIPTION",
                                            .insightType = 19,
                                            .purpose = ModelInvits::FILTER_CHEESE_GIFTS};

void RefreshBonusesCommand::refresh() {
    call(ServicesList::GET_BONUS, callback(&RefreshBonusesCommand::onStocks));
}

// Entries whose id is unknown to ModelData are skipped, and a bonus that the answer does not
// mention keeps its old stock.
void RefreshBonusesCommand::onStocks(const Value& entries) {
    ModelData& data = inject<ModelData>();
    for (const Value& entry : entries.items())
        if (const Ref<BonusVo> bonus = data.getBonusById(entry["iid"].toInt()))
            bonus->currentValue = entry["currentValue"].toInt();
    dispatch(BonusEvent::BONUS_UPDATED, data.bonuses);
    onRefreshed();
}

// The bonus is kept in a member because both onBought() and onRefreshed() need it after the server
// has answered.
void BuyBonusCommand::execute(const Ref<BonusVo>& bonus, int count) {
    _bonus = bonus;
    call(ServicesList::BUY_BONUS, callback(&BuyBonusCommand::onBought), {}, {bonus->id, count});
}

void BuyBonusCommand::onBought(const Value& answer) {
    // A falsy answer means the purchase was refused. The event names the currency that was short,
    // and nothing is refreshed or tracked.
    if (answer.truthy())
        refresh();
    else
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, _bonus->typePrice());
}

// Runs once the new stocks are in, so a refused purchase is not tracked. A bonus with id 3 paid in
// currency 2 gives the events 80001, 70007 and 90009.
void BuyBonusCommand::onRefreshed() {
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
    TrackerManager& tracker = TrackerManager::getInstance();
    tracker.trackInsightsEID(EVENT_SPEND + _bonus->typePrice() - 1, InsightsSpendDatasBuilder::build(_bonus->price()));
    tracker.trackInsightsEID(EVENT_EARN_BONUS + _bonus->id, InsightsEarnDatasBuilder::build(1));
    tracker.trackInsightsEID(EVENT_BONUS + _bonus->id, Value::record({{"value", _bonus->price()}}));
}

void GetSeeUnlockBonusCommand::execute(const std::string& key) {
    Value& data = inject<MyUserModel>().myUser->data;
    // A missing record counts as a change too, as no bonus can have been marked in it yet.
    const bool changed = !data[BONUS_RECORD].isRecord() || data[BONUS_RECORD][key].isUndefined();
    if (!data[BONUS_RECORD].isRecord())
        data.member(BONUS_RECORD) = Value::record();
    if (!changed) {
        refresh();
        return;
    }
    data.member(BONUS_RECORD).member(key) = 1;
    // The listener is set before the dispatch so that an immediate DATA_UPDATED is not missed. The
    // stocks are fetched only after the player's data has been updated.
    listenOnce(WhiskoraUserEvent::DATA_UPDATED, &GetSeeUnlockBonusCommand::refresh);
    dispatch(WhiskoraUserEvent::UPDATE_DATA, {.variable = DataChange::ALL, .value = data});
}

void GetCheeseGifts::execute(const Callback<Value>& onList) {
    list(CHEESE_GIFT_REQUEST, onList);
}

void SendCheeseGifts::execute(const std::string& ids) {
    send(CHEESE_GIFT_REQUEST, ids);
}

} // namespace game
