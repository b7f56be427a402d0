/*
 * Plays the phone's notification extension: `call` picks the work by the operation's name, and
 * answers go back through `notify`. Planned notifications and the badge are kept in `_store`,
 * while the push token lives in the encrypted store with a copy in `_token`. `deliver` acts out
 * the opening of a planned notification: it prepares the payload and relaunches the device, after
 * which the game can ask for that payload once.
 */
#include "platform/device/LocalNotifications.h"

#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::string_view PLANNED = "planned";
constexpr std::string_view BADGE = "badge";
constexpr std::string_view TOKEN = "token";
constexpr int TOKEN_WORDS = 4;
/// A push token is a secret: whoever holds it can send to the device.
constexpr std::string_view TOKEN_ITEM = "pushToken";

std::int64_t wholeOf(const Value& value) {
    // The cast drops a fraction: 12.9 becomes 12.
    return static_cast<std::int64_t>(value.toNumber());
}

Value recordOf(const LocalNotifications::Planned& planned) {
    // `plannedOf` reads these same keys back, so a renamed or added field has to change in both.
    return Value::record({{"id", planned.id},
                          {"title", planned.title},
                          {"message", planned.message},
                          {"fireAt", static_cast<double>(planned.fireAt)},
                          {"utm", planned.utm},
                          {"recurrence", planned.recurrence}});
}

LocalNotifications::Planned plannedOf(const Value& record) {
    // A record without an id reads as -1, the mark for a notification that has none.
    return {record["id"].toInt(-1),    record["title"].toText(), record["message"].toText(),
            wholeOf(record["fireAt"]), record["utm"].toText(),   record["recurrence"].toInt()};
}

std::string madeToken() {
    std::string made;
    // Padding keeps the leading zeros, so four numbers of sixteen hex digits make a token of 64.
    for (int word = 0; word < TOKEN_WORDS; ++word)
        made += fmt::format("{:016x}", Random::shared().next());
    return made;
}

std::string argument(const Value::List& arguments, std::size_t index) {
    // An argument left out reads as empty text, so a short list is never read past its end.
    return index < arguments.size() ? arguments[index].toText() : std::string();
}

} // namespace

void LocalNotifications::call(const std::string& name, const Value::List& arguments) {
    // An unknown operation, or one with too few arguments, matches no branch and is ignored
    // without a notice.
    if (name == "registerPush") {
        ++_registrations;
        notify("TOKEN_SUCCESS", token());
    } else if (name == "sendLocalNotification") {
        plan(arguments);
    } else if (name == "cancelLocalNotification" && !arguments.empty()) {
        cancel(arguments[0].toInt(-1));
    } else if (name == "setIsAppInForeground" && !arguments.empty()) {
        _inForeground = arguments[0].truthy();
    } else if (name == "setBadgeNb" && arguments.size() >= 2) {
        // The second argument is a delay in seconds, and the moment is what gets stored: at second
        // 1000 a delay of 60 is kept as 1060.
        const double at = static_cast<double>(WallClock::nowSeconds() + wholeOf(arguments[1]));
        (void)_store.set(BADGE, Value::list({arguments[0].toInt(), at}));
    } else if (name == "checkIfComingFromNotification") {
        answerLaunch();
    }
}

std::vector<LocalNotifications::Planned> LocalNotifications::scheduled() const {
    std::vector<Planned> planned;
    for (const Value& record : _store.data()[PLANNED].items())
        planned.push_back(plannedOf(record));
    return planned;
}

std::optional<LocalNotifications::Planned> LocalNotifications::find(int id) const {
    for (const Planned& planned : scheduled())
        if (planned.id == id)
            return planned;
    return std::nullopt;
}

std::optional<std::pair<int, std::int64_t>> LocalNotifications::badge() const {
    const Value& badge = _store.data()[BADGE];
    // Both the number and its moment are needed; a list with fewer entries counts as no badge.
    if (badge.items().size() < 2)
        return std::nullopt;
    return std::pair{badge.items()[0].toInt(), wholeOf(badge.items()[1])};
}

std::string LocalNotifications::token() {
    // The stores are consulted only at the first request; later ones use the copy in memory.
    if (_token.empty())
        _token = storedToken();
    return _token;
}

std::string LocalNotifications::storedToken() {
    if (const auto sealed = EncryptedStore::getItem(TOKEN_ITEM))
        return std::string(asText(*sealed));
    // Earlier versions kept it in the clear: it moves, and stays the one that the server knows.
    const Value& clear = _store.data()[TOKEN];
    std::string token = clear.isText() ? clear.toText() : madeToken();
    // The clear copy is erased only once the encrypted one is written. If that write fails, the
    // old copy remains, and the move is tried again the next time the token is read from storage.
    if (EncryptedStore::setItem(TOKEN_ITEM, asBytes(token)) && clear.isText())
        (void)_store.set(TOKEN, nullptr);
    return token;
}

bool LocalNotifications::deliver(int id) {
    // This is a copy, so the link can still be built from it after `cancel` has removed the
    // record.
    const std::optional<Planned> planned = find(id);
    if (!planned)
        return false;
    // A recurrence of 0 means a single delivery; other notifications stay planned.
    if (planned->recurrence == 0)
        cancel(id);
    const std::string link = "whiskora://notification?" + planned->utm;
    // Set before the launch, so that a question asked during the launch already finds it. A
    // payload not yet asked for is replaced.
    _launchPayload = encodeJson(Value::record({{"id", id}, {"link", link}}));
    Device& device = Device::current();
    device.deactivate();
    // Android hands the link to the launch; iOS keeps it for the game to ask.
    device.launch(device.kind() == DeviceKind::Android ? std::vector{link} : std::vector<std::string>{});
    return true;
}

void LocalNotifications::plan(const Value::List& arguments) {
    // The arguments come as message, time, title, utm, recurrence and id. The time is stored as it
    // is, unlike the badge's delay, to which the current time is added. Left out, the id becomes
    // -1 and the numbers 0.
    Planned planned{arguments.size() > 5 ? arguments[5].toInt(-1) : -1,
                    argument(arguments, 2),
                    argument(arguments, 0),
                    arguments.size() > 1 ? wholeOf(arguments[1]) : 0,
                    argument(arguments, 3),
                    arguments.size() > 4 ? arguments[4].toInt() : 0};
    // A new notification of a known id takes the place of the old one.
    if (planned.id != -1)
        cancel(planned.id);
    // The list is copied after the `cancel` above; a copy taken earlier would bring the replaced
    // record back. Notifications with the id -1 replace nothing, so several of them can be planned
    // side by side.
    Value list = _store.data()[PLANNED].isList() ? _store.data()[PLANNED] : Value::list();
    list.push(recordOf(planned));
    (void)_store.set(PLANNED, std::move(list));
}

void LocalNotifications::cancel(int id) {
    // Builds a new list of the records that stay, so every record with this id goes. For -1 that
    // would be all those without an id, which is why `plan` does not cancel for it.
    Value kept = Value::list();
    for (const Value& record : _store.data()[PLANNED].items())
        if (record["id"].toInt(-1) != id)
            kept.push(record);
    (void)_store.set(PLANNED, std::move(kept));
}

// As a phone does, only a launch that a notification made is answered, and only once.
void LocalNotifications::answerLaunch() {
    // The exchange empties the payload as it is sent, so a second question finds nothing and gets
    // no notice.
    if (!_launchPayload.empty())
        notify("COMING_FROM_NOTIFICATION", std::exchange(_launchPayload, {}));
}

} // namespace platform
