// Logging in through the social network, friends, and what friends send one another.
#include "server/gateway/Records.h"
#include "server/gateway/calls/Features.h"
#include "server/social/PostOffice.h"

namespace server {
namespace {

// The number itself is what `mergeFB` hands the game, so a changed value changes the answer on the
// wire.
enum MergeResult { MERGED = 1, TRY_AGAIN = -1, MEMBER_TAKEN = -2, ACCOUNT_TAKEN = -3, NO_TOKEN = -4 };

/// What friends may know of a player.
constexpr std::string_view PUBLIC_MEMBERS[] = {"auid",    "firstname",    "lastname", "picture",     "nid",
                                               "fbuid",   "dateRegister", "map",      "currentBoss", "rank",
                                               "ranking", "weekRanking",  "position", "oldPosition", "victories",
                                               "draws",   "defeats",      "cards"};

// The link comes first: it writes the social id and the member's name into the account, so the
// welcome is given to an account that already has them.
void join(Call& call, const Member& member, Account& account) {
    Directory(call.store()).link(member, account);
    PostOffice(call).welcome(account);
}

// An unknown token ends in a fault, a member who plays is logged in to the linked account, and any
// other gets an account on the spot.
Value authUser(Call& call) {
    const std::optional<Member> member = Directory(call.store()).identify(call.text(0));
    if (!member)
        throw Fault(Fault::BAD_SESSION, "The social network does not know this token");
    if (member->accountId != 0)
        return logIn(call, call.store().get(member->accountId));
    // `member` is a copy read before the link, and its `accountId` stays 0 after `join`. The login
    // below therefore goes by `account`.
    Account& account = registerAccount(call);
    join(call, *member, account);
    return logIn(call, account);
}

// The order of the checks decides the answer. If the player is account 7 and the member's account
// is 7, the result is MERGED, so asking twice does no harm. If the member's account is 9, it is
// MEMBER_TAKEN. If the member has none but account 7 already has a social id, it is ACCOUNT_TAKEN.
// Only a free member and a free account are joined.
MergeResult merge(Call& call, const std::string& token) {
    if (token.empty())
        return NO_TOKEN;
    const std::optional<Member> member = Directory(call.store()).identify(token);
    // The game's retry signs in anew, which replaces a stale token.
    if (!member)
        return TRY_AGAIN;
    Account& account = call.player();
    if (member->accountId == account.id)
        return MERGED;
    if (member->accountId != 0)
        return MEMBER_TAKEN;
    // `link` overwrites the social id without asking, so an account that has one must be turned
    // away before `join`.
    if (!account.nid.empty())
        return ACCOUNT_TAKEN;
    join(call, *member, account);
    return MERGED;
}

Value mergeFB(Call& call) {
    return static_cast<int>(merge(call, call.text(0)));
}

/// One who does not play stands in no zone.
Value friendRecord(Transaction& store, const Member& member) {
    Value record = Value::record({{"auid", 0},
                                  {"firstname", member.firstname},
                                  {"lastname", member.lastname},
                                  {"nid", member.nid},
                                  {"fbuid", member.nid},
                                  {"map", 0},
                                  {"currentBoss", 0},
                                  {"gameFriend", member.accountId != 0}});
    // A player's own values replace the defaults above, names included. `gameFriend` is not in
    // `PUBLIC_MEMBERS` and keeps what the member said. Copying by that list, instead of passing on
    // the whole user record, keeps its other members from friends.
    if (const Account* account = store.find(member.accountId)) {
        const Value user = userRecord(store, *account);
        for (const std::string_view name : PUBLIC_MEMBERS)
            record.set(name, user[name]);
    }
    return record;
}

Value getFriends(Call& call) {
    Value friends = Value::list();
    Directory directory(call.store());
    // A player without a social id, or with one that the directory does not hold, gets an empty
    // list and no fault.
    const std::optional<Member> self = call.player().nid.empty() ? std::nullopt : directory.find(call.player().nid);
    if (!self)
        return friends;
    for (const Member& member : directory.friendsOf(*self))
        friends.push(friendRecord(call.store(), member));
    return friends;
}

Value getInbox(Call& call) {
    const Account& player = call.player();
    Value inbox = Value::list();
    for (const Letter& letter : player.mailbox.letters)
        inbox.push(Value::record({{"id", letter.id}, {"from", letter.from}, {"to", player.id}, {"type", letter.type}}));
    return inbox;
}

// True means that the batch was gone through, also when it was empty; it does not tell what became
// of each letter.
Value validateInboxBatch(Call& call) {
    for (const std::string& id : call.texts(0))
        PostOffice(call).accept(call.player(), id);
    return true;
}

// The kind of letter is a reference to a named constant because a string literal cannot be a
// template argument. Each kind thus gets a plain function of the shape that the call table takes.
template <const char* const& type>
Value sendRequests(Call& call) {
    for (const std::string& nid : call.texts(0))
        PostOffice(call).request(call.player(), type, nid);
    return true;
}

template <const char* const& type>
Value listRequests(Call& call) {
    Value requests = Value::list();
    for (const std::string& nid : PostOffice::alreadyAsked(call.player(), type))
        requests.push(Value::record({{"fbuid", nid}}));
    return requests;
}

/// A tournament is a week of the ranking. In seconds.
Value getTimeToNextTournament(Call&) {
    return secondsLeftThisWeek();
}

} // namespace

// `authUser` is the public one, as it is the call that logs a player in and does not use
// `call.player()`. The list and send calls of one kind must name the same `Letter` constant, or
// the game would not see what it has just asked.
void addSocialCalls(CallTable& table) {
    table.addPublic("authUser", authUser);
    table.add("mergeFB", mergeFB);
    table.add("getFriends", getFriends);
    table.add("getInbox", getInbox);
    table.add("validateInboxBatch", validateInboxBatch);
    table.add("getTokenRequests", listRequests<Letter::ASK_TOKEN>);
    table.add("setTokenRequest", sendRequests<Letter::ASK_TOKEN>);
    table.add("getCheeseGifts", listRequests<Letter::CHEESE_GIFT>);
    table.add("sendCheeseGift", sendRequests<Letter::CHEESE_GIFT>);
    table.add("getMapSponsorRequests", listRequests<Letter::ASK_MAP_SPONSOR>);
    table.add("setMapSponsorRequest", sendRequests<Letter::ASK_MAP_SPONSOR>);
    table.add("getTimeToNextTournament", getTimeToNextTournament);
}

} // namespace server
