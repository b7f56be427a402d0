/*
 * Keeps invitations as one comma-separated string per filter in the encrypted store. Reading and
 * adding both go through the same expiry check, which compares each entry's local time stamp with
 * the clock. Only adding writes the surviving entries back, so reading leaves expired ones in the
 * store.
 */
#include "plugins/application/model/ModelInvits.h"

#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/data/Strings.h"
#include "platform/time/Date.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::int64_t LIFETIME_MS = std::int64_t{1440} * 60 * 1000;

// An entry is the social id and the local time of the invitation: "123#2013_7_5_9_3".
std::string stampOfNow() {
    // All five parts come from one reading, so the stamp can't straddle an hour or a day.
    const Date now = Date::now();
    return fmt::format("{}_{}_{}_{}_{}", now.year, now.month, now.day, now.hour, now.minute);
}

bool isCurrent(const std::string& entry) {
    const std::vector<std::string> halves = split(entry, "#");
    const Value stamp = halves.size() > 1 ? Value::listOf(split(halves[1], "_")) : Value();
    // An entry without "#" or without exactly five time parts counts as expired, so the next
    // addInvit drops it.
    if (stamp.size() != 5)
        return false;
    const Date invited{stamp.at(0).toInt(), stamp.at(1).toInt(), stamp.at(2).toInt(), stamp.at(3).toInt(),
                       stamp.at(4).toInt()};
    // A stamp ahead of the clock gives a negative age and counts as current.
    return WallClock::nowMs() - invited.localTimeMs() < LIFETIME_MS;
}

std::vector<std::string> currentEntries(const std::string& filter) {
    std::vector<std::string> entries = split(EncryptedStorage::getInstance().getData(filter).toText(), ",");
    std::erase_if(entries, [](const std::string& entry) { return !isCurrent(entry); });
    return entries;
}

} // namespace

std::vector<std::string> ModelInvits::getInvits(const std::string& filter) const {
    std::vector<std::string> ids;
    for (const std::string& entry : currentEntries(filter))
        ids.push_back(entry.substr(0, entry.find('#')));
    return ids;
}

void ModelInvits::addInvit(const InviteFriendsVO& vo) {
    std::vector<std::string> entries = currentEntries(vo.filter);
    const std::string stamp = stampOfNow();
    // Ids already recorded are appended again, so getInvits can return the same id twice.
    for (const std::string& id : split(vo.friends, ","))
        if (!id.empty())
            entries.push_back(id + "#" + stamp);
    EncryptedStorage::getInstance().addData(vo.filter, join(entries, ","));
}

} // namespace game
