/*
 * Keeps the members of the social network in the store, with their friendships, access tokens,
 * sign-in holders and posts. A sign-in finds its member by folded name, compares password digests
 * and issues a token, from which `identify` later gets back to the member. The rowid stands for
 * the order of joining: it decides new social ids, the order of lists and who is befriended. A
 * friendship is two rows, one for each side, while fictional members need none because the queries
 * count them as everybody's friends.
 */
#include "server/social/Directory.h"

#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Password.h"
#include "platform/data/Strings.h"
#include "platform/time/WallClock.h"
#include "server/store/Names.h"

namespace server {
namespace {

constexpr int FIRST_NID = 100001;
constexpr std::size_t SECRET_BYTES = 16;
constexpr int TOKENS_KEPT = 8;
constexpr int POSTS_KEPT = 1000;
/// Of the members who are not fictional.
constexpr int MOST_FRIENDS = 50;
/// How far back among those who joined before a new member looks for friends with room, so that joining costs the
/// same however large the network.
constexpr int FRIENDS_LOOKED_FOR_AMONG = 1000;
/// The holders of the addresses that a member has lately signed in from.
constexpr int HOLDERS_KEPT = 8;

// Columns are read by name, so rows of a join serve as well, but the values must follow the order
// of the fields in `Member`.
Member memberOf(const Value& row) {
    return {row["nid"].toText(),     row["firstname"].toText(), row["lastname"].toText(),
            row["portrait"].toInt(), row["account"].toInt(),    row["fictional"].truthy()};
}

std::optional<Member> firstOf(const Value::List& rows) {
    return rows.empty() ? std::nullopt : std::optional(memberOf(rows.front()));
}

// Splits at the first blank: "Mia Red Fox" gives "Mia" and "Red Fox". Without a blank, `find`
// returns the largest number and `min` brings it down to the length, so "Mia" gives an empty last
// name.
Member memberNamed(std::string_view name) {
    const std::size_t blank = std::min(name.find(' '), name.size());
    return {.firstname = std::string(name.substr(0, blank)), .lastname = std::string(trimmed(name.substr(blank)))};
}

// Both the stored key and the one looked up come from here. Changing how it is built would make
// the names already stored impossible to find.
std::string keyOf(const Member& member) {
    return nameKey(member.firstname + " " + member.lastname);
}

} // namespace

bool Directory::isEmpty() {
    return _store.execute("SELECT 1 FROM members LIMIT 1").empty();
}

std::vector<Member> Directory::members() {
    std::vector<Member> members;
    for (const Value& row : _store.execute("SELECT * FROM members ORDER BY rowid"))
        members.push_back(memberOf(row));
    return members;
}

std::vector<Member> Directory::fictionalMembers() {
    std::vector<Member> members;
    for (const Value& row : _store.execute("SELECT * FROM members WHERE fictional = 1 ORDER BY rowid"))
        members.push_back(memberOf(row));
    return members;
}

std::optional<Member> Directory::find(std::string_view nid) {
    return firstOf(_store.execute("SELECT * FROM members WHERE nid = ?", {nid}));
}

// The table holds digests of tokens, so the given token is digested before the search.
std::optional<Member> Directory::identify(std::string_view token) {
    return firstOf(
        _store.execute("SELECT * FROM members JOIN member_tokens USING (nid) WHERE digest = ?", {sha256Hex(token)}));
}

// The first condition matters for a fictional member, who would otherwise be listed among their
// own friends.
std::vector<Member> Directory::friendsOf(const Member& member) {
    makeFriendsOfOlderMembers();
    std::vector<Member> friends;
    for (const Value& row : _store.execute("SELECT * FROM members WHERE nid != ? AND rowid IN"
                                           " (SELECT rowid FROM members WHERE fictional = 1 UNION SELECT members.rowid"
                                           " FROM member_friends JOIN members ON members.nid = member_friends.friend"
                                           " WHERE member_friends.nid = ?) ORDER BY rowid",
                                           {member.nid, member.nid}))
        friends.push_back(memberOf(row));
    return friends;
}

// Must agree with `friendsOf`. Looking up one direction is enough, since friendships are stored
// both ways.
bool Directory::areFriends(const Member& first, const Member& second) {
    if (first.nid == second.nid)
        return false;
    if (first.isFictional || second.isFictional)
        return true;
    makeFriendsOfOlderMembers();
    return !_store.execute("SELECT 1 FROM member_friends WHERE nid = ? AND friend = ?", {first.nid, second.nid})
                .empty();
}

std::optional<std::string> Directory::signIn(std::string_view name, std::string_view password) {
    const std::optional<SignInAttempt> attempt = beginSignIn(name);
    return attempt ? endSignIn(*attempt, passwordDigest(password, attempt->salt)) : std::nullopt;
}

std::optional<SignInAttempt> Directory::beginSignIn(std::string_view name) {
    const std::optional<std::string> fit = fitName(name);
    if (!fit)
        return std::nullopt;
    const Member named = memberNamed(*fit);
    const Value::List rows = namedAs(keyOf(named));
    // The empty social id is what tells `endSignIn` that this is a new name. The fresh salt
    // travels in the attempt and is stored if the member joins.
    if (rows.empty())
        return SignInAttempt{named, toHex(secureRandomBytes(SECRET_BYTES)), {}};
    const Value& row = rows.front();
    if (row["fictional"].truthy())
        return std::nullopt;
    return SignInAttempt{memberOf(row), row["salt"].toText(), row["password"].toText()};
}

// A name that somebody took meanwhile was taken with another salt, so the attempt fails as a wrong password would.
std::optional<std::string> Directory::endSignIn(const SignInAttempt& attempt, std::string_view passwordDigest) {
    // The name is looked up again because the store may have changed between the two halves.
    const Value::List rows = namedAs(keyOf(attempt.member));
    if (attempt.member.nid.empty())
        return rows.empty() ? std::optional(issueToken(add(attempt.member, attempt.salt, passwordDigest).nid))
                            : std::nullopt;
    if (rows.empty() || rows.front()["nid"].toText() != attempt.member.nid ||
        !secretsEqual(passwordDigest, attempt.digest))
        return std::nullopt;
    return issueToken(attempt.member.nid);
}

bool Directory::hasSignedInFrom(const Member& member, std::string_view holder) {
    return !_store.execute("SELECT 1 FROM member_holders WHERE nid = ? AND holder = ?", {member.nid, holder}).empty();
}

// Deleting before inserting gives a known holder a new, higher rowid, which makes it the latest.
// The last statement skips the eight newest rows and deletes the rest, as LIMIT -1 sets no limit:
// a ninth holder pushes out the one unused for longest.
void Directory::noteSignedInFrom(const Member& member, std::string_view holder) {
    _store.execute("DELETE FROM member_holders WHERE nid = ? AND holder = ?", {member.nid, holder});
    _store.execute("INSERT INTO member_holders VALUES (?, ?)", {member.nid, holder});
    _store.execute("DELETE FROM member_holders WHERE rowid IN"
                   " (SELECT rowid FROM member_holders WHERE nid = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                   {member.nid, HOLDERS_KEPT});
}

/// The oldest first: a store from before names were folded may hold two that are one now.
Value::List Directory::namedAs(const std::string& key) {
    return _store.execute("SELECT * FROM members WHERE folded = ? ORDER BY rowid LIMIT 1", {key});
}

Member Directory::addFictional(const std::string& firstname, const std::string& lastname) {
    return add({.firstname = firstname, .lastname = lastname, .isFictional = true}, {}, {});
}

Member Directory::add(Member member, const std::string& salt, std::string_view digest) {
    // Members never leave, so that the last row tells how many joined before.
    const int count = _store.execute("SELECT coalesce(max(rowid), 0) AS count FROM members").front()["count"].toInt();
    // With 20 rows before, the new member gets 100021 and portrait 20 % 18 + 1 = 3.
    member.nid = std::to_string(FIRST_NID + count);
    member.portrait = count % PORTRAITS + 1;
    // The values go by position and must follow the table's columns. The literal 0 is the account:
    // a new member does not play until `link` sets it.
    _store.execute("INSERT INTO members VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)",
                   {member.nid, member.firstname, member.lastname, member.portrait, member.isFictional ? 1 : 0,
                    member.isFictional ? toHex(secureRandomBytes(SECRET_BYTES)) : salt, std::string(digest),
                    keyOf(member)});
    // The row must be in place by now, as befriending looks up its rowid. The older members come
    // first because their turn is skipped once a single friendship exists.
    if (!member.isFictional) {
        makeFriendsOfOlderMembers();
        befriendEarlierMembers(member.nid);
    }
    return member;
}

/// The latest who joined before, and still have room.
void Directory::befriendEarlierMembers(const std::string& nid) {
    _store.execute("INSERT OR IGNORE INTO member_friends SELECT ?, nid FROM members AS other"
                   " WHERE fictional = 0 AND rowid < (SELECT rowid FROM members WHERE nid = ?)"
                   " AND rowid >= (SELECT rowid FROM members WHERE nid = ?) - ?"
                   " AND (SELECT count(*) FROM member_friends WHERE nid = other.nid) < ?"
                   " ORDER BY rowid DESC LIMIT ?",
                   {nid, nid, nid, FRIENDS_LOOKED_FOR_AMONG, MOST_FRIENDS, MOST_FRIENDS});
    // The mirrored rows also make the count above right, since it reads the rows under the other
    // member's own id.
    _store.execute("INSERT OR IGNORE INTO member_friends SELECT friend, nid FROM member_friends WHERE nid = ?", {nid});
}

/// A network saved before members had friends of their own had everybody befriend everybody: they are given friends
/// now, in the order in which they joined.
void Directory::makeFriendsOfOlderMembers() {
    // One friendship of anybody's shows that this has been done, so later calls cost a single
    // short query.
    if (!_store.execute("SELECT 1 FROM member_friends LIMIT 1").empty())
        return;
    const Value::List members = _store.execute("SELECT nid FROM members WHERE fictional = 0 ORDER BY rowid");
    if (members.size() < 2)
        return;
    // Each one looks at earlier members only, so going by age gives the friends they would have
    // got on joining.
    for (const Value& row : members)
        befriendEarlierMembers(row["nid"].toText());
}

// The token itself is returned here and not stored, so it cannot be read back later. A member's
// ninth token deletes the oldest, which `identify` then no longer knows.
std::string Directory::issueToken(const std::string& nid) {
    const std::string token = toHex(secureRandomBytes(SECRET_BYTES));
    _store.execute("INSERT INTO member_tokens VALUES (?, ?)", {sha256Hex(token), nid});
    _store.execute("DELETE FROM member_tokens WHERE rowid IN"
                   " (SELECT rowid FROM member_tokens WHERE nid = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                   {nid, TOKENS_KEPT});
    return token;
}

// Writes both sides, the member's row and the account, and replaces whatever link they had.
// Callers check beforehand that both are free; their `Member` is left as it was.
void Directory::link(const Member& member, Account& account) {
    _store.execute("UPDATE members SET account = ? WHERE nid = ?", {account.id, member.nid});
    account.nid = member.nid;
    account.firstname = member.firstname;
    account.lastname = member.lastname;
}

void Directory::record(const Member& author, std::string_view kind, const Value& params) {
    _store.execute("INSERT INTO member_posts VALUES (?, ?, ?, ?)",
                   {author.nid, kind, encodeJson(params), WallClock::nowSeconds()});
    // The limit is shared by all authors: after row 1500 is added, rows up to 500 go.
    _store.execute("DELETE FROM member_posts WHERE rowid <= last_insert_rowid() - ?", {POSTS_KEPT});
}

} // namespace server
