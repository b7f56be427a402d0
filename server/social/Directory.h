// The members of the social network that this server stands in for. The fictional members are everybody's friends;
// each other member is made the friend of a few who joined just before, as long as both have room.
#pragma once

#include "server/store/Store.h"

#include <optional>

namespace server {

struct Member {
    /// The social id.
    std::string nid;
    std::string firstname;
    std::string lastname;
    /// The number of a picture under "images/portraits".
    int portrait = 1;
    /// 0 for a member who does not play.
    int accountId = 0;
    /// Made up by the server, which also answers for them.
    bool isFictional = false;
};

/// A sign-in between its two halves.
struct SignInAttempt {
    /// Without a social id for a name that nobody has taken yet.
    Member member;
    std::string salt;
    /// What the password's digest must be; empty for a new name.
    std::string digest;
};

class Directory {
public:
    static constexpr int PORTRAITS = 18;

    explicit Directory(Transaction& store) : _store(store) {}

    bool isEmpty();
    /// In the order in which they joined.
    std::vector<Member> members();
    std::vector<Member> fictionalMembers();
    std::optional<Member> find(std::string_view nid);
    std::optional<Member> identify(std::string_view token);
    /// In the order in which they joined.
    std::vector<Member> friendsOf(const Member& member);
    bool areFriends(const Member& first, const Member& second);

    /// A new access token. An unknown name joins the network with this password. Nothing for a wrong password, and for
    /// a name that is unfit or a fictional member's. Names are one when `nameKey` makes them one.
    std::optional<std::string> signIn(std::string_view name, std::string_view password);
    /// The same in two halves, so that the password's digest, which is slow on purpose, can be worked out between
    /// them elsewhere: with `SignInAttempt::salt`. Nothing for a name that is unfit or a fictional member's.
    std::optional<SignInAttempt> beginSignIn(std::string_view name);
    std::optional<std::string> endSignIn(const SignInAttempt& attempt, std::string_view passwordDigest);
    /// Whether the member lately signed in from an address of `holder` (see `holderOf`), as it is noted.
    bool hasSignedInFrom(const Member& member, std::string_view holder);
    void noteSignedInFrom(const Member& member, std::string_view holder);

    Member addFictional(const std::string& firstname, const std::string& lastname);
    /// Makes the account the member's, under the member's name.
    void link(const Member& member, Account& account);

    /// Notes a post or an app request.
    void record(const Member& author, std::string_view kind, const Value& params);

private:
    /// The member of this name's key, if any, as a row.
    Value::List namedAs(const std::string& key);
    Member add(Member member, const std::string& salt, std::string_view digest);
    std::string issueToken(const std::string& nid);
    void befriendEarlierMembers(const std::string& nid);
    void makeFriendsOfOlderMembers();

    Transaction& _store;
};

} // namespace server
