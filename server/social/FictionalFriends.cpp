/*
 * Fills an empty directory with a fixed cast of members, and makes a linked account for those who
 * play. All of it is written through the caller's transaction, which the caller has to commit.
 */
#include "server/social/FictionalFriends.h"

#include "server/social/Directory.h"
#include "server/store/NewAccount.h"

namespace server {
namespace {

// Rows of `FRIENDS` that stop after the gender leave all three numbers at 0, so those members get
// no account.
struct FictionalFriend {
    const char* firstname;
    const char* lastname;
    const char* gender;
    /// 0 for one who does not play.
    int boss = 0;
    int rank = 0;
    int duelsWon = 0;
};

/// In the order of their portraits. Two share a boss, so that the map has a stack of friends to show.
constexpr FictionalFriend FRIENDS[] = {
    {"Mabel", "Sprocket", "female", 3, 10, 1},
    {"Otto", "Drainpipe", "male", 8, 20, 9},
    {"Pippa", "Fumes", "female", 8, 22, 14},
    {"Gus", "Gouda", "male", 13, 31, 26},
    {"Wanda", "Voltz", "female", 21, 43, 58},
    {"Basil", "Bunsen", "male", 31, 60, 112},
    {"Dot", "Crumble", "female"},
    {"Hugo", "Mildew", "male"},
    {"Nell", "Ratchet", "female"},
    {"Rufus", "Brine", "male"},
};

constexpr int POINTS_PER_WIN = 10;

Account& createAccount(Transaction& store, const Catalogue& catalogue, const FictionalFriend& character) {
    Account& account = store.create();
    equipNewAccount(account);
    applyPreset(account, {.boss = character.boss, .rank = character.rank}, catalogue);
    account.gender = character.gender;
    // One victory for each boss before the current one, plus the duels. Otto, at boss 8 with 9
    // duels won, gets 7 + 9 = 16 victories, 9 / 2 = 4 defeats and 90 ranking points.
    account.victories = character.boss - 1 + character.duelsWon;
    account.defeats = character.duelsWon / 2;
    account.addRankingPoints(character.duelsWon * POINTS_PER_WIN);
    return account;
}

} // namespace

void seedFictionalFriends(Transaction& store, const Catalogue& catalogue) {
    Directory directory(store);
    if (!directory.isEmpty())
        return;
    for (const FictionalFriend& character : FRIENDS) {
        const Member member = directory.addFictional(character.firstname, character.lastname);
        // A member left unlinked can still be a friend; `PostOffice` checks for an `accountId` of
        // 0 before it delivers.
        if (character.boss > 0)
            directory.link(member, createAccount(store, catalogue, character));
    }
}

} // namespace server
