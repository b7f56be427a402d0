// Filters that take the friends who were already asked out of the friend list.
#pragma once

#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

namespace game {

class IFriendsFilter : public Object {
public:
    /// The friends that it keeps, in their order.
    virtual Users filter(const Users& friends) const = 0;
};

/// A filter that judges each friend alone.
class AbstractFriendsFilter : public IFriendsFilter {
public:
    Users filter(const Users& friends) const override;

protected:
    virtual bool drops(const MyUserVo& user) const = 0;
};

class BasicFilter : public AbstractFriendsFilter {
public:
    /// The player's own social id, from the sign-in on.
    static inline std::string USER_FBUID;

    /// Each request is a record whose "fbuid" holds a social id.
    explicit BasicFilter(Value::List requests) : _requests(std::move(requests)) {}

protected:
    bool drops(const MyUserVo& user) const override;

    /// Makes a request of each plain social id.
    static Value::List asRequests(Value::List entries);

private:
    Value::List _requests;
};

/// Takes the server's token requests and plain social ids alike.
class TokensFilter : public BasicFilter {
public:
    explicit TokensFilter(Value::List entries) : BasicFilter(asRequests(std::move(entries))) {}
};

/// The same for cheese gifts.
class CheeseGiftsFilter : public BasicFilter {
public:
    explicit CheeseGiftsFilter(Value::List entries) : BasicFilter(asRequests(std::move(entries))) {}
};

} // namespace game
