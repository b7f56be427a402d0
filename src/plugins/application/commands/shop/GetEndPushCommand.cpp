/*
 * Picks one offer and sends it as a single event, after filling the gaps in the shop model through
 * a chain of server calls. Missing items bring the boosters, then the packs, then the week card;
 * items already there skip straight to the week card, and a known week card skips that call too.
 * The choice runs last because it reads all of these from the shared shop model. The kind and the
 * pack that were offered stay in that model, so that a later run can avoid or repeat them.
 */
#include "plugins/application/commands/shop/GetEndPushCommand.h"

#include "platform/time/Random.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/MyUserModel.h"

namespace game {
namespace {

constexpr const char* GET_BOOSTERS = "getBoosters";
constexpr const char* GET_CARD_PACKS = "getCardPacks";
constexpr const char* GET_WEEK_CARD = "getWeekCard";

constexpr const char* WEEK_CARD = "weekCard";
constexpr const char* PACK = "pack";
constexpr const char* BOOSTER = "booster";

// Upper bounds on one roll, not separate odds: up to 0.25 gives the week card, above that and up
// to 0.5 a pack, the rest a booster.
constexpr double WEEK_CARD_CHANCE = 0.25;
constexpr double PACK_CHANCE = 0.5;
constexpr int PACK_IDS = 4;

struct RankBooster {
    int maxRank;
    int booster;
};
// Must stay sorted by rank, since the first step that holds the rank wins.
constexpr RankBooster RANK_BOOSTERS[] = {{50, 2}, {100, 3}, {200, 8}};
constexpr int TOP_BOOSTER = 4;

} // namespace

// Both ends of a step are tested as "at most": rank 50 gives booster 2, rank 51 booster 3, rank
// 150 booster 8, and rank 201 falls through to booster 4.
int GetEndPushCommand::boosterForRank(int rank) {
    for (const RankBooster& step : RANK_BOOSTERS)
        if (rank <= step.maxRank)
            return step.booster;
    return TOP_BOOSTER;
}

std::string GetEndPushCommand::nextKind(const std::string& last, bool ownsWeekCard,
                                        const std::function<double()>& roll) {
    // An owner of the week card is never offered it, so pack and booster simply alternate and no
    // roll is used. After a week card the next offer is a booster.
    if (ownsWeekCard)
        return last == BOOSTER ? PACK : BOOSTER;
    std::string kind = last;
    // Rolls again until the kind differs. After a pack, a roll of 0.3 means a pack again and is
    // thrown away, while 0.7 then gives a booster. The roll must vary from call to call, as a
    // constant that lands on the last kind would loop forever.
    while (kind == last) {
        const double r = roll();
        kind = r <= WEEK_CARD_CHANCE ? WEEK_CARD : r <= PACK_CHANCE ? PACK : BOOSTER;
    }
    return kind;
}

void GetEndPushCommand::execute(bool repeatLast) {
    // Kept in a field because the choice may only be made after several server answers.
    _repeatLast = repeatLast;
    if (!inject<ModelShop>().items)
        call(GET_BOOSTERS, callback(&GetEndPushCommand::onBoosters));
    else
        fetchWeekCard();
}

void GetEndPushCommand::onBoosters(const Value& records) {
    ModelShop& shop = inject<ModelShop>();
    shop.readBoosters(records, {});
    // One is taken out: the last one while the tutorial runs, the first one after it.
    if (!shop.items->empty()) {
        // Only a "complete" field that is present and falsy counts as a running tutorial; a
        // missing field counts as a finished one.
        const Value complete = inject<MyUserModel>().myUser->ftu["complete"];
        const bool inTutorial = !complete.isUndefined() && !complete.truthy();
        shop.items->erase(inTutorial ? shop.items->end() - 1 : shop.items->begin());
    }
    call(GET_CARD_PACKS, callback(&GetEndPushCommand::onPacks));
}

void GetEndPushCommand::onPacks(const Value& records) {
    inject<ModelShop>().readPacks(records, {});
    fetchWeekCard();
}

void GetEndPushCommand::fetchWeekCard() {
    if (inject<ModelShop>().weekCard)
        choose();
    else
        call(GET_WEEK_CARD, callback(&GetEndPushCommand::onWeekCard));
}

void GetEndPushCommand::onWeekCard(const Value& record) {
    // Without a record, or with a card id that the definitions lack, the chain ends here and no
    // offer is sent.
    if (!record.truthy())
        return;
    ModelShop& shop = inject<ModelShop>();
    shop.weekCard = inject<ModelData>().cards.find(record["cid"].toInt());
    shop.priceWeekCard = record["credit_2"].toInt();
    if (shop.weekCard)
        choose();
}

void GetEndPushCommand::choose() {
    ModelShop& shop = inject<ModelShop>();
    const MyUserModel& user = inject<MyUserModel>();
    std::string kind = shop.lastPush;
    if (!_repeatLast)
        kind = nextKind(shop.lastPush, user.hasCardByCid(shop.weekCard->cid), [] { return Random::shared().real(); });
    else if (kind == PACK && shop.lastPack) {
        // Repeats the very same pack instead of drawing a new one. If no pack is remembered, the
        // code goes on and draws one.
        dispatch(ShopEvent::SEND_END_PUSH, std::string(BOOSTER), shop.lastPack, nullptr, 0);
        return;
    }
    // Holds the real kind, although a pack is announced as a booster in the event; the next run
    // compares against this value.
    shop.lastPush = kind;
    if (kind == WEEK_CARD) {
        dispatch(ShopEvent::SEND_END_PUSH, kind, nullptr, shop.weekCard, shop.priceWeekCard);
    } else if (kind == PACK) {
        shop.lastPack = shop.getPackById(1 + Random::shared().below(PACK_IDS));
        dispatch(ShopEvent::SEND_END_PUSH, std::string(BOOSTER), shop.lastPack, nullptr, 0);
    } else {
        dispatch(ShopEvent::SEND_END_PUSH, std::string(BOOSTER), shop.getBoosterById(boosterForRank(user.myUser->rank)),
                 nullptr, 0);
    }
}

} // namespace game
