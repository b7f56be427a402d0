/*
 * Loads the pushes, counts screens as they come into view and picks at most one push to show. A
 * ready view updates the counters and then dispatches GET_PUSH; the choice filters the screen's
 * pushes through PushRules, tests their scenarios and hands the winner over with SHOW_PUSH. The
 * commands share the pushes and the postponed interstitial in ModelPushes, the stored records, and
 * the counters of PushDataManager.
 */
#include "plugins/application/commands/push/PushCommands.h"

#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/loggers/Log.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/push/PushRules.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/ModelPushes.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/MyUserModel.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* QUEUE_ITEM = "pushes";
// A player whose currentBoss is 5 gets no push from GetPushCommand; at 6 the choice begins.
constexpr int FIRST_BOSS_WITH_PUSHES = 6;
constexpr int OFFERED_CRATE = 1;

// Zero in either time means that no such window is open; PushRules tests for it before it looks at
// the clock.
Value emptyRecord() {
    return Value::record({{"activeTime", 0}, {"inactiveTime", 0}, {"totalViews", 0}});
}

} // namespace

Ref<MobileCrateVo> offerDataOf(const ModelShop& shop, const Push& push) {
    return push.type == Push::PROMO ? shop.getMobileCrateById(OFFERED_CRATE) : nullptr;
}

void LoadPushCommand::execute() {
    ModelPushes& model = inject<ModelPushes>();
    // The file is read once, but the records are checked on each run, so a store that lacks a key
    // is completed even when the pushes are already in memory.
    if (!model.initialized) {
        const Xml root = AssetsManager::ASSETS[QUEUE_ITEM].xml;
        // A missing file gives no pushes, yet the command still runs to its end and sends
        // PUSH_LOADED, so that listeners are not left waiting.
        if (!root)
            Log::e("pushs.xml is missing or damaged", this);
        for (const Xml& element : root ? root.children("push") : std::vector<Xml>{})
            model.addPush(make<Push>(element));
    }
    Value records = ModelPushes::storedRecords();
    if (!records.isRecord())
        records = Value::record();
    // A record that exists is left as it is, which keeps its windows and its total of views.
    for (const Ref<Push>& push : model.allPushes())
        if (!records.has(push->key()))
            records.set(push->key(), emptyRecord());
    model.initialized = true;
    ModelPushes::storeRecords(std::move(records));
    dispatch(StartUpEvent::PUSH_LOADED);
}

void OnViewReadyCommand::execute(const std::string& screen) {
    PushDataManager& counters = PushDataManager::getInstance();
    // The old screen must be saved before currentScreen is overwritten. On the first screen there
    // is none, and PREV_SCREEN is not written.
    if (!counters.currentScreen.empty())
        counters.setValue(PushDataManager::PREV_SCREEN, counters.currentScreen);
    counters.incrementeValue(screen);
    counters.currentScreen = screen;
    // Follows the counting above because the rules read those counters: a screenViews condition
    // already includes this view.
    dispatch(PushEvent::GET_PUSH, std::string());
    dispatch(EventApplication::GET_PUSH_INFOS, screen);
}

void GetPushCommand::execute(const std::string& data) {
    const Ref<MyUserVo>& player = inject<MyUserModel>().myUser;
    if (!player || player->currentBoss < FIRST_BOSS_WITH_PUSHES)
        return;
    ModelPushes& model = inject<ModelPushes>();
    const std::string screen = PushDataManager::getInstance().currentScreen;
    const PushRules rules(*player, data);
    const std::vector<Ref<Push>> accepted = acceptedPushes(rules, screen);

    const bool interstitialDue =
        std::ranges::any_of(accepted, [](const Ref<Push>& push) { return push->type == Push::MOPUB; });
    // A stored priorityPush is an interstitial put off earlier. It goes out before any other push
    // is considered, and the exchange empties the field so that a later clash can fill it again.
    if (interstitialDue && model.priorityPush) {
        show(std::exchange(model.priorityPush, nullptr));
        return;
    }
    showFirstDue(accepted, rules, screen);
}

/// The pushes of the screen that may be shown now; their stored windows are brought up to date on the way.
std::vector<Ref<Push>> GetPushCommand::acceptedPushes(const PushRules& rules, const std::string& screen) {
    Value records = ModelPushes::storedRecords();
    if (!records.isRecord())
        records = Value::record();
    std::vector<Ref<Push>> accepted;
    for (const Ref<Push>& push : inject<ModelPushes>().getPushesByScreen(screen))
        if (rules.passes(*push, records, WallClock::nowSeconds()))
            accepted.push_back(push);
    // Stored even when nothing was accepted, since passes may have changed the windows of a push
    // that it refused.
    ModelPushes::storeRecords(records);
    return accepted;
}

void GetPushCommand::showFirstDue(const std::vector<Ref<Push>>& accepted, const PushRules& rules,
                                  const std::string& screen) {
    ModelPushes& model = inject<ModelPushes>();
    std::optional<PushCondition> putOffBy;
    for (const Ref<Push>& push : accepted) {
        for (const PushAppScenario& scenario : push->appScenarios) {
            if (scenario.screen != screen || !rules.holdsAll(scenario))
                continue;
            if (push->type == Push::PROMO && !offerDataOf(inject<ModelShop>(), *push))
                break; // no crate to offer
            // A lone interstitial is shown straight away. With others accepted it is parked and
            // the loop goes on; if none of those has a scenario that holds, nothing is shown and
            // the interstitial waits for a later call.
            if (push->type == Push::MOPUB && accepted.size() > 1 && !model.priorityPush) {
                model.priorityPush = push;
                if (!scenario.conds.empty())
                    putOffBy = scenario.conds.front();
                break;
            }
            // Must come before the counter is set below, as show ends with a reset of
            // PushDataManager. A first condition with the value 5 then leaves its counter at 4.
            show(push);
            // The interstitial stays one step short of its threshold, to come at the next chance.
            if (putOffBy)
                PushDataManager::getInstance().setValue(putOffBy->type, Value(Value(putOffBy->value).toNumber() - 1));
            return;
        }
    }
}

void GetPushCommand::show(const Ref<Push>& push) {
    dispatch(PushEvent::SHOW_PUSH, push, offerDataOf(inject<ModelShop>(), *push), false);
    PushDataManager::getInstance().reset();
}

void GetSpecificPushCommand::execute(const std::string& type, int id) {
    _type = type;
    _id = id;
    if (inject<ModelPushes>().initialized)
        return answer();
    listenOnce(StartUpEvent::PUSH_LOADED, &GetSpecificPushCommand::answer);
}

void GetSpecificPushCommand::answer() {
    // With no match nothing is sent, so the requester cannot count on a reply.
    const std::vector<Ref<Push>> pushes = inject<ModelPushes>().getPushesByType(_type, _id);
    if (!pushes.empty())
        dispatch(PushEvent::SEND_PUSH, pushes.front(), offerDataOf(inject<ModelShop>(), *pushes.front()));
}

} // namespace game
