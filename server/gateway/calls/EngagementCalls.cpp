// Where the player's remote pushes go, what the video service credits, and the promotional crate that the game
// offers in a popup: a pack and a booster of the same family, for the price of one.
#include "platform/time/Random.h"
#include "server/gateway/calls/Features.h"

#include <algorithm>

namespace server {
namespace {

constexpr int CRATE_ID = 1;
constexpr int CRATE_PRICE_2 = 14;
/// The shop's first pack, and a draw like that of its third booster.
constexpr std::array CRATE_PACK_CARDS{30, 41, 53};
constexpr int CRATE_BOOSTER_CLASS = 2;
constexpr std::size_t CRATE_BOOSTER_COUNT = 3;
constexpr std::size_t LONGEST_TOKEN = 512;
/// As a video network would, the server stops rewarding an account's videos after these many in a day.
constexpr int REWARDED_VIDEOS_PER_DAY = 5;

Value setNotificationToken(Call& call) {
    std::string token = call.text(0);
    if (token.size() > LONGEST_TOKEN)
        throw Fault(Fault::BAD_ARGUMENT, "The token is too long");
    call.player().notificationToken = std::move(token);
    return true;
}

std::vector<int> crateCards(const Catalogue& catalogue) {
    std::vector<int> drawn;
    for (const Ref<Card>& card : catalogue.cards.ofClass(CRATE_BOOSTER_CLASS, 0))
        drawn.push_back(card->cid);
    Random::shared().shuffle(drawn);
    drawn.resize(std::min(drawn.size(), CRATE_BOOSTER_COUNT));
    std::vector<int> cids(CRATE_PACK_CARDS.begin(), CRATE_PACK_CARDS.end());
    cids.insert(cids.end(), drawn.begin(), drawn.end());
    return cids;
}

/// False when the player lacks the currency; else one entry for each card given.
Value buyMobileCrate(Call& call) {
    if (call.integer(0) != CRATE_ID)
        throw Fault(Fault::BAD_ARGUMENT, "There is no such crate");
    Account& player = call.player();
    if (!player.pay(0, CRATE_PRICE_2))
        return false;
    Value entries = Value::list();
    for (const int cid : crateCards(call.catalogue())) {
        player.grantCard(cid);
        entries.push(Value::record({{"cid", cid}}));
    }
    return entries;
}

/// The video service's word that the account has watched a rewarded video through: one lottery token, for the first
/// few videos of the day.
Value creditVideoReward(Call& call) {
    Account& player = call.player();
    if (call.text(0) != std::to_string(player.id) || !player.rewardedVideos.take(REWARDED_VIDEOS_PER_DAY))
        return false;
    player.lotteryTokens += 1;
    return true;
}

/// The shop may describe the crate first; both say the same.
void describeCrate(Call&, Value& answer) {
    if (answer["mobileCrate"].isList())
        return;
    Value crate = Value::record({{"id", CRATE_ID}, {"credit_1", 0}, {"credit_2", CRATE_PRICE_2}});
    crate.member("p1") = 1;
    crate.member("b1") = 3;
    answer.member("mobileCrate") = Value::list({crate});
}

} // namespace

void addEngagementCalls(CallTable& table) {
    table.add("setNotificationToken", setNotificationToken);
    table.add("buyMobileCrate", buyMobileCrate);
    table.add("creditVideoReward", creditVideoReward);
    table.addStaticData(describeCrate);
}

} // namespace server
