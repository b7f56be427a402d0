/*
 * Builds one side of a duel: a deck, with either a link to a person or a skill for the computer. A
 * player's cards come from the account, a boss's from the catalogue, and a matched opponent's are
 * drawn to resemble the deck already built for the player. They all pass through copyOf, which
 * clones a definition before it sets id and level.
 */
#include "server/duel/Contender.h"

#include "rules/Ranks.h"
#include "server/store/Store.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace server {
namespace {

struct Persona {
    const char* firstname;
    const char* lastname;
    const char* gender;
};

// The place in this table becomes the opponent's auid, so a new order gives the same names other
// ids.
constexpr Persona PERSONAS[] = {
    {"Mortimer", "Mildew", "male"}, {"Greta", "Grout", "female"},  {"Otto", "Overflow", "male"},
    {"Wanda", "Washer", "female"},  {"Silas", "Sump", "male"},     {"Fifi", "Faucet", "female"},
    {"Bruno", "Bilge", "male"},     {"Nadia", "Nozzle", "female"}, {"Caspar", "Culvert", "male"},
    {"Tilda", "Trickle", "female"}, {"Rufus", "Rustbolt", "male"}, {"Moira", "Manhole", "female"},
};

/// A computer opponent plays like the boss of this number, plus so many for each rank level.
constexpr int BASE_SKILL = 4;
// At rank level 3 a computer plays like boss 4 + 2 * 3 = 10.
constexpr int SKILL_PER_LEVEL = 2;
/// How many of the levels nearest in power a computer's card is drawn from.
constexpr std::size_t LOOKALIKES = 12;

Ref<Card> copyOf(const Card& definition, std::string id, int level) {
    const Ref<Card> card = definition.clone();
    card->id = std::move(id);
    card->setUpgrade(level);
    return card;
}

/// Shorter than any uid of an account's card.
std::string computerCardId(std::size_t index) {
    return fmt::format("00000000cpu{}", index);
}

Cards deckOf(Account& account, const Catalogue& catalogue) {
    // The game asks for a room only with a full deck; should it ever not, the collection fills the hand.
    std::vector<std::string> uids = account.deck;
    for (const OwnedCard& spare : account.cards) {
        // Uids already chosen are passed over, so filling up cannot add a card twice.
        if (uids.size() < HAND_SIZE && std::ranges::count(uids, spare.uid) == 0)
            uids.push_back(spare.uid);
    }
    Cards deck;
    for (const std::string& uid : uids) {
        const OwnedCard* owned = account.findCard(uid);
        const Ref<Card> definition = owned ? catalogue.cards.find(owned->cid) : nullptr;
        // A uid without an owned card or a known cid is dropped, so the deck can fall short of
        // HAND_SIZE; DuelServer checks that before it seeks a room.
        if (definition)
            deck.push_back(copyOf(*definition, uid, owned->level));
    }
    return deck;
}

struct CardLevel {
    const Card* definition;
    int level;
    int power;
};

/// Unique cards are left to those who have earned them.
std::vector<CardLevel> commonCardLevels(const Catalogue& catalogue) {
    std::vector<CardLevel> levels;
    for (const Ref<Card>& card : catalogue.cards.all()) {
        // The test of unique sits in the loop's condition, so such a card adds nothing. Levels
        // count from 1, the table from 0: level 3 reads entry 2.
        for (int level = 1; card->unique == 0 && level <= card->levelCount(); ++level) {
            const SideNumbers values = valuesOf(*card->tabUpgradesSideCard[level - 1]);
            levels.push_back({card.get(), level, std::accumulate(values.begin(), values.end(), 0)});
        }
    }
    return levels;
}

Cards deckLike(const Cards& model, const Catalogue& catalogue) {
    std::vector<CardLevel> levels = commonCardLevels(catalogue);
    Cards deck;
    for (const Ref<Card>& card : model) {
        // The stable sort keeps ties in shuffled order, so which of them make the nearest
        // LOOKALIKES varies. For a power of 20, levels of 18 and 22 tie at a distance of 2.
        Random::shared().shuffle(levels);
        std::ranges::stable_sort(
            levels, {}, [power = card->power()](const CardLevel& level) { return std::abs(level.power - power); });
        const CardLevel& drawn = levels.at(Random::shared().below(std::min(LOOKALIKES, levels.size())));
        deck.push_back(copyOf(*drawn.definition, computerCardId(deck.size()), drawn.level));
    }
    return deck;
}

} // namespace

Contender Contender::ofPlayer(Client& client, Transaction& store, const Catalogue& catalogue) {
    Account& account = store.get(client.accountId());
    // No skill is set, so human() is true. The link is held weakly: once it is gone, send() does
    // nothing.
    return {.profile = {.auid = account.id,
                        .name = account.firstname,
                        .lastName = account.lastname,
                        .picture = account.picture,
                        .rank = account.rank,
                        .position = store.positionOf(account),
                        .nid = account.nid,
                        .gender = account.gender},
            .deck = deckOf(account, catalogue),
            .client = refOf(&client)};
}

// The game takes a boss's name and looks from its own data.
Contender Contender::ofBoss(const Boss& boss, const Catalogue& catalogue) {
    Contender contender{.profile = {.rank = boss.rank * RANKS_PER_LEVEL}, .skill = Skill::ofBoss(boss.id)};
    for (const int cid : boss.cards) {
        // A cid that the catalogue lacks is skipped; ids still run on without gaps, as they count
        // the cards added so far.
        if (const Ref<Card> definition = catalogue.cards.find(cid)) {
            contender.deck.push_back(copyOf(*definition, computerCardId(contender.deck.size()), 1));
            contender.deck.back()->setMultiply(boss.multiply);
        }
    }
    return contender;
}

Contender Contender::matching(const Contender& player, const Catalogue& catalogue) {
    const int index = Random::shared().below(std::size(PERSONAS));
    const Persona& persona = PERSONAS[index];
    // The first persona gets auid -1 and the twelfth -12, which keeps clear of 0, the id that
    // DuelServer reads as not logged in.
    return {.profile = {.auid = -1 - index,
                        .name = persona.firstname,
                        .lastName = persona.lastname,
                        .rank = player.profile.rank,
                        .position = player.profile.position + 1,
                        .gender = persona.gender},
            .deck = deckLike(player.deck, catalogue),
            .skill = Skill::ofBoss(BASE_SKILL + SKILL_PER_LEVEL * rankLevel(player.profile.rank))};
}

} // namespace server
