// The shop: boosters, card packs, the week card and crate, duel bonuses and the token lottery. Nothing here is sold for
// money: both currencies are earned by playing, and the prices are set so that a few duels pay for a booster.
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "server/gateway/calls/Features.h"

#include <algorithm>

namespace server {
namespace {

// An offer of `count` different cards from one rarity class, drawn anew at each purchase.
struct Booster {
    int id;
    int credit1;
    int credit2;
    /// Above 0: only cards of that family.
    int element;
    int count;
    int rarityClass;
};

// An offer of fixed cards, all of them granted.
struct Pack {
    int id;
    int credit1;
    int credit2;
    std::vector<int> cards;
};

// Ids stay at 10 or below, for the game counts each purchase under an id of its own from there on.
const std::array BOOSTERS{
    Booster{.id = 2, .credit1 = 300, .credit2 = 0, .element = 0, .count = 3, .rarityClass = 1},
    Booster{.id = 3, .credit1 = 900, .credit2 = 0, .element = 0, .count = 3, .rarityClass = 2},
    Booster{.id = 8, .credit1 = 0, .credit2 = 12, .element = 0, .count = 2, .rarityClass = 3},
    Booster{.id = 4, .credit1 = 0, .credit2 = 30, .element = 0, .count = 1, .rarityClass = 5},
    Booster{.id = 5, .credit1 = 0, .credit2 = 8, .element = 1, .count = 3, .rarityClass = 2},
    Booster{.id = 6, .credit1 = 0, .credit2 = 8, .element = 2, .count = 3, .rarityClass = 2},
    Booster{.id = 7, .credit1 = 0, .credit2 = 8, .element = 3, .count = 3, .rarityClass = 2},
};

// Three rats of one family each, that fight well together.
const std::array PACKS{
    Pack{.id = 1, .credit1 = 700, .credit2 = 0, .cards = {30, 41, 53}},
    Pack{.id = 2, .credit1 = 0, .credit2 = 10, .cards = {33, 44, 56}},
    Pack{.id = 3, .credit1 = 0, .credit2 = 10, .cards = {36, 47, 59}},
    Pack{.id = 4, .credit1 = 0, .credit2 = 16, .cards = {39, 62, 74}},
};

// How many "c" members a pack's record has. A longer pack would be granted whole but described
// only up to here.
constexpr int MAX_PACK_CARDS = 12;
// The order is the calendar: one card a week, and the first again after the eighth.
constexpr int WEEK_CARDS[] = {113, 116, 119, 110, 127, 130, 133, 124};
constexpr int WEEK_CARD_PRICE = 15;
constexpr std::string_view WEEK_CRATE_IMAGE = "weekCrate";
constexpr int WEEK_CRATE_PRICE = 20;
// This id and the next must exist in `BOOSTERS` and `PACKS`, for `buyWeekCrate` uses what it finds
// without a null check. The mobile crate's record carries them too.
constexpr int WEEK_CRATE_BOOSTER = 3;
constexpr int WEEK_CRATE_PACK = 1;
constexpr int CRATE_ID = 1;
// Only describes the crate. `buyMobileCrate` in EngagementCalls.cpp checks and charges by
// constants of its own, so id and price must change in both places.
constexpr int CRATE_PRICE = 14;

/// One draw in this many wins a card.
constexpr int LOTTERY_ODDS = 3;
/// A player gets a token on the first login of each day.
constexpr std::int64_t SECONDS_PER_TOKEN = 24 * 3600;

// Whole weeks on the server's clock, so the card changes for all players at the same moment.
std::int64_t currentWeek() {
    constexpr std::int64_t WEEK = 7 * 24 * 3600;
    return WallClock::nowSeconds() / WEEK;
}

// Nothing is stored: week 10 gives 10 % 8 = 2, hence card 119.
int weekCardId() {
    return WEEK_CARDS[currentWeek() % std::size(WEEK_CARDS)];
}

// Points into the constant table, so the result stays valid; null for an unknown id.
const Booster* findBooster(int id) {
    const auto found = std::ranges::find(BOOSTERS, id, &Booster::id);
    return found == BOOSTERS.end() ? nullptr : &*found;
}

const Pack* findPack(int id) {
    const auto found = std::ranges::find(PACKS, id, &Pack::id);
    return found == PACKS.end() ? nullptr : &*found;
}

Value boosterRecord(const Booster& booster) {
    Value record = Value::record({{"iid", booster.id},
                                  {"credit_1", booster.credit1},
                                  {"credit_2", booster.credit2},
                                  {"type", booster.element},
                                  {"count", booster.count}});
    // All five classes are written, with the count under the booster's own. Booster 2 gives cr1 =
    // 3 and cr2 to cr5 = 0.
    for (int rarityClass = 1; rarityClass <= 5; ++rarityClass) {
        record.member("cr" + std::to_string(rarityClass)) = rarityClass == booster.rarityClass ? booster.count : 0;
        record.member("er" + std::to_string(rarityClass)) = 0;
    }
    return record;
}

Value packRecord(const Pack& pack) {
    Value record = Value::record({{"iid", pack.id}, {"credit_1", pack.credit1}, {"credit_2", pack.credit2}});
    // Unused places are filled with 0: pack 1 gives c1 = 30, c2 = 41, c3 = 53, and 0 from c4 to
    // c12.
    for (std::size_t i = 0; i < MAX_PACK_CARDS; ++i)
        record.member("c" + std::to_string(i + 1)) = i < pack.cards.size() ? pack.cards[i] : 0;
    return record;
}

Value boosterRecords() {
    Value records = Value::list();
    for (const Booster& booster : BOOSTERS)
        records.push(boosterRecord(booster));
    return records;
}

Value packRecords() {
    Value records = Value::list();
    for (const Pack& pack : PACKS)
        records.push(packRecord(pack));
    return records;
}

Value weekCardRecord() {
    return Value::record({{"cid", weekCardId()}, {"credit_2", WEEK_CARD_PRICE}});
}

/// `count` different cards of the class and family, as many as there are when there are fewer.
std::vector<int> drawCards(const Catalogue& catalogue, const Booster& booster) {
    std::vector<int> cids;
    for (const Ref<Card>& card : catalogue.cards.ofClass(booster.rarityClass, booster.element))
        cids.push_back(card->cid);
    // Shuffling and keeping the front gives different cards without drawing again for repeats.
    Random::shared().shuffle(cids);
    // Without the minimum, `resize` would pad a short list with cards of id 0.
    cids.resize(std::min(cids.size(), static_cast<std::size_t>(booster.count)));
    return cids;
}

/// The answer of a purchase: one entry for each card given.
Value grant(Account& player, const std::vector<int>& cids) {
    // Charges nothing: the callers take the price first, so a refused payment leaves the
    // collection as it was.
    Value entries = Value::list();
    for (const int cid : cids) {
        player.grantCard(cid);
        entries.push(Value::record({{"cid", cid}}));
    }
    return entries;
}

Value buyBooster(Call& call) {
    const Booster* booster = findBooster(call.integer(0));
    if (!booster)
        throw Fault(Fault::BAD_ARGUMENT, "There is no such booster");
    // False means that the player cannot pay; an unknown id is a fault instead.
    if (!call.player().pay(booster->credit1, booster->credit2))
        return false;
    return grant(call.player(), drawCards(call.catalogue(), *booster));
}

Value buyCardPack(Call& call) {
    const Pack* pack = findPack(call.integer(0));
    if (!pack)
        throw Fault(Fault::BAD_ARGUMENT, "There is no such pack");
    if (!call.player().pay(pack->credit1, pack->credit2))
        return false;
    return grant(call.player(), pack->cards);
}

Value buyWeekCard(Call& call) {
    if (!call.player().pay(0, WEEK_CARD_PRICE))
        return false;
    // The card is the one of the week in which the call arrives; no argument names it.
    call.player().grantCard(weekCardId());
    return true;
}

Value buyWeekCrate(Call& call) {
    if (!call.player().pay(0, WEEK_CRATE_PRICE))
        return false;
    // Up to three cards drawn by booster 3, then 30, 41 and 53 from pack 1. A card that is in both
    // is granted twice.
    std::vector<int> cids = drawCards(call.catalogue(), *findBooster(WEEK_CRATE_BOOSTER));
    std::ranges::copy(findPack(WEEK_CRATE_PACK)->cards, std::back_inserter(cids));
    return grant(call.player(), cids);
}

Value getDefaultDeck(Call&) {
    Value cids = Value::list();
    for (const int cid : STARTER_DECK)
        cids.push(cid);
    return cids;
}

Value getBoosters(Call&) {
    return boosterRecords();
}

Value getCardPacks(Call&) {
    return packRecords();
}

Value getWeekCard(Call&) {
    return weekCardRecord();
}

/// Cards of lower classes come up more often: class n is drawn with weight 6 - n.
int drawLotteryCard(const Catalogue& catalogue) {
    // The weight is each card's, not its class's: with two cards of class 1 and one of class 5 the
    // pool has 5 + 5 + 1 = 11 places, and the last card comes up once in 11. The class check also
    // keeps 6 - n above 0 for the cast.
    std::vector<int> pool;
    for (const Ref<Card>& card : catalogue.cards.all())
        if (card->type == Card::CREATURE && card->rarityClass() >= 1 && card->rarityClass() <= 5)
            pool.insert(pool.end(), static_cast<std::size_t>(6 - card->rarityClass()), card->cid);
    // 0 stands for no card, which `useLottery` passes on as a draw without a win.
    return pool.empty() ? 0 : pool[static_cast<std::size_t>(Random::shared().below(pool.size()))];
}

Value useLottery(Call& call) {
    Account& player = call.player();
    if (player.lotteryTokens <= 0)
        return 0;
    // Spent before the draw, so a losing draw costs a token too.
    --player.lotteryTokens;
    if (Random::shared().below(LOTTERY_ODDS) != 0)
        return 0;
    const int cid = drawLotteryCard(call.catalogue());
    if (cid != 0)
        player.grantCard(cid);
    return cid;
}

Value buyBonus(Call& call) {
    const int id = call.integer(0);
    const int count = call.integer(1);
    const auto kind = std::ranges::find(BONUS_KINDS, id, &BonusKind::id);
    // Bounding the count here keeps a negative one from turning the price into a gain.
    if (kind == BONUS_KINDS.end() || count <= 0 || count > 99)
        throw Fault(Fault::BAD_ARGUMENT, "There is no such bonus, or no such count");
    Account& player = call.player();
    // Reaching the boss of that number is enough; it need not be beaten.
    if (kind->level > player.currentBoss)
        return false;
    // Widened before multiplying, so the product is not computed in `int`.
    const std::int64_t price1 = static_cast<std::int64_t>(kind->credit1) * count;
    // Currency 2 is charged only for a kind without a price in currency 1. Five at 20 and 2 cost
    // 100 and 0; five at 0 and 2 cost 0 and 10.
    const std::int64_t price2 = kind->credit1 > 0 ? 0 : static_cast<std::int64_t>(kind->credit2) * count;
    if (!player.pay(price1, price2))
        return false;
    // A first purchase finds no entry, and the map starts it at 0.
    player.bonusStock[id] += count;
    return true;
}

/// The daily token comes with the first static data of the day, which every login asks for.
void giveDailyToken(Call& call) {
    Account& player = call.player();
    const std::int64_t now = WallClock::nowSeconds();
    // 0 marks an account that never had one. The wait runs from the last token, not from midnight:
    // after one at 20:00, a call at 19:00 the next day gives none and one at 21:00 does. A longer
    // absence still brings a single token.
    if (player.dailyTokenAt == 0 || now - player.dailyTokenAt >= SECONDS_PER_TOKEN) {
        player.dailyTokenAt = now;
        ++player.lotteryTokens;
    }
}

void addOffers(Call& call, Value& answer) {
    answer.member("boosters") = boosterRecords();
    answer.member("cardPacks") = packRecords();
    answer.member("weekCard") = weekCardRecord();
    answer.member("weekCrate") =
        Value::record({{"image", WEEK_CRATE_IMAGE}, {"credit_1", 0}, {"credit_2", WEEK_CRATE_PRICE}});
    Value crate = Value::record({{"id", CRATE_ID}, {"credit_1", 0}, {"credit_2", CRATE_PRICE}});
    for (const std::string_view member : {"p2", "p3", "b2", "b3", "b4"})
        crate.member(member) = 0;
    crate.member("p1") = WEEK_CRATE_PACK;
    crate.member("b1") = WEEK_CRATE_BOOSTER;
    // A list, which is what `describeCrate` looks for before it adds a crate of its own. As this
    // assignment replaces any earlier value, the order of the two does not matter.
    answer.member("mobileCrate") = Value::list({crate});
    giveDailyToken(call);
}

} // namespace

void addShopCalls(CallTable& table) {
    table.add("buyBooster", buyBooster);
    table.add("buyCardPack", buyCardPack);
    table.add("buyWeekCard", buyWeekCard);
    table.add("buyWeekCrate", buyWeekCrate);
    table.add("getDefaultDeck", getDefaultDeck);
    table.add("getBoosters", getBoosters);
    table.add("getCardPacks", getCardPacks);
    table.add("getWeekCard", getWeekCard);
    table.add("useLottery", useLottery);
    table.add("buyBonus", buyBonus);
    // Besides the offers, this hook hands out the daily token, which nothing else in the shop
    // does.
    table.addStaticData(addOffers);
}

} // namespace server
