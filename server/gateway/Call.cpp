/*
 * Checks a remote call's arguments as the handler asks for them, and holds the transaction in
 * which the handler works. An argument that fails its check throws a Fault, which ends the handler
 * before commit() is reached. The account is looked up on first use, and inbox notices are
 * collected until the changes are committed.
 */
#include "server/gateway/Call.h"

#include "platform/data/Amf3.h"
#include "platform/data/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

constexpr std::size_t MAX_TEXT_SIZE = 4096;
constexpr std::size_t MAX_RECORD_SIZE = std::size_t{32} << 10U;
constexpr int MAX_RECORD_DEPTH = 16;

// Positions count from 0 in the code and from 1 in the message.
void require(bool satisfied, std::size_t index, std::string_view what) {
    if (!satisfied)
        throw Fault(Fault::BAD_ARGUMENT, fmt::format("Argument {} must be {}", index + 1, what));
}

bool isSoundText(const Value& value) {
    return value.isText() && value.toBytes().size() <= MAX_TEXT_SIZE && isValidUtf8(asText(value.toBytes()));
}

// The value itself uses up one level: a number fits in 1, a record of numbers needs 2. The descent
// stops at level 0, however deep the value goes on.
bool nestsWithin(const Value& value, int levels) {
    const auto fits = [levels](const Value& inner) { return nestsWithin(inner, levels - 1); };
    return levels > 0 && std::ranges::all_of(value.items(), fits) &&
           std::ranges::all_of(value.members(), fits, &Value::Member::value);
}

} // namespace

Call::Call(GatewayServices& services, const Value::List& arguments, std::string sessionId, std::string localAddress,
           std::string peerAddress)
    : _services(services), _arguments(arguments), _sessionId(std::move(sessionId)),
      _localAddress(std::move(localAddress)), _peerAddress(std::move(peerAddress)), _transaction(services.store) {}

const Value& Call::argument(std::size_t index) const {
    // Static, so that the returned reference outlives the call.
    static const Value absent;
    return index < _arguments.size() ? _arguments[index] : absent;
}

int Call::integer(std::size_t index) const {
    const Value& value = argument(index);
    // 0.5 is the fallback for a text that spells no number. It equals no integer, so such a text
    // is refused just as 2.5 is, which differs from its integer 2.
    require((value.isNumber() || value.isText()) && value.toNumber(0.5) == value.toInt(), index, "a whole number");
    return value.toInt();
}

std::string Call::text(std::size_t index) const {
    require(isSoundText(argument(index)), index, "a text");
    return argument(index).toText();
}

std::vector<std::string> Call::texts(std::size_t index) const {
    const Value& list = argument(index);
    require(list.isList() && std::ranges::all_of(list.items(), isSoundText), index, "a list of texts");
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        texts.push_back(item.toText());
    return texts;
}

const Value& Call::record(std::size_t index) const {
    const Value& value = argument(index);
    // Measured as JSON too, in which nothing repeated is abbreviated.
    const bool small = encodeAmf3(value).size() <= MAX_RECORD_SIZE && value.toText().size() <= MAX_RECORD_SIZE;
    require(value.isRecord() && small && nestsWithin(value, MAX_RECORD_DEPTH), index, "a small record");
    return value;
}

Account& Call::player() {
    // Later calls reuse the account found first, so a handler may ask for it repeatedly.
    if (!_player)
        _player = _transaction.identify(Credential::SESSION, _sessionId);
    if (!_player)
        throw Fault(Fault::BAD_SESSION, "The session is unknown; log in again");
    return *_player;
}

void Call::commit() {
    // Goes first: if it throws, nobody is told of a change that was not stored. The set gives each
    // account one notice, however often it was noted.
    _transaction.commit();
    for (const int accountId : _inboxesChanged)
        _services.notifyInbox(accountId);
}

} // namespace server
