/*
 * Notes a request in the sender's mailbox, puts a letter in the addressee's inbox, and pays a
 * letter out once it is accepted. A letter to a fictional member skips the inbox and is paid out
 * at once, which may send an answer back, so `deliver` and `honour` call each other. That ends
 * because the answers, `GIVE_TOKEN` and `SPONSOR`, call for no answer themselves.
 */
#include "server/social/PostOffice.h"

#include "platform/time/WallClock.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

constexpr std::int64_t ASKING_PAUSE_SECONDS = std::int64_t{24} * 60 * 60;
/// Beyond this, the inbox of a player who has stopped reading loses its oldest letter.
constexpr std::size_t MAX_LETTERS = 200;

bool hasExpired(const SentRequest& request) {
    return WallClock::nowSeconds() - request.sentAt >= ASKING_PAUSE_SECONDS;
}

} // namespace

// Expired requests can still be in the list, since only `request` clears them out, so they are
// filtered here as well.
std::vector<std::string> PostOffice::alreadyAsked(const Account& sender, std::string_view type) {
    std::vector<std::string> nids;
    for (const SentRequest& request : sender.mailbox.sent)
        if (request.type == type && !hasExpired(request))
            nids.push_back(request.nid);
    return nids;
}

void PostOffice::request(Account& sender, const std::string& type, const std::string& nid) {
    const std::optional<Member> addressee = _directory.find(nid);
    // A device account has an empty `nid` and therefore can't ask anybody.
    const std::optional<Member> self = sender.nid.empty() ? std::nullopt : _directory.find(sender.nid);
    if (!addressee || !self || !_directory.areFriends(*self, *addressee) ||
        std::ranges::count(alreadyAsked(sender, type), nid) > 0)
        return;
    std::erase_if(sender.mailbox.sent, hasExpired);
    // Noted before the check for an account, so a friend who has none still counts as asked for
    // the next 24 hours.
    sender.mailbox.sent.push_back({type, nid, WallClock::nowSeconds()});
    if (addressee->accountId == 0)
        return;
    deliver(sender.id, _call.store().get(addressee->accountId), type);
    // A fictional friend returns a cheese gift with one of its own, besides accepting the one it
    // got.
    if (addressee->isFictional && type == Letter::CHEESE_GIFT)
        deliver(addressee->accountId, sender, Letter::CHEESE_GIFT);
}

void PostOffice::accept(Account& reader, std::string_view letterId) {
    std::vector<Letter>& letters = reader.mailbox.letters;
    const auto found = std::ranges::find(letters, letterId, &Letter::id);
    if (found == letters.end())
        return;
    // Copied because the erasure ends the life of `found`. The letter leaves the inbox before it
    // is paid out.
    const Letter letter = *found;
    letters.erase(found);
    honour(reader, letter);
}

void PostOffice::welcome(Account& newcomer) {
    deliver(Letter::HOST, newcomer, Letter::GIVE_TOKEN);
    std::vector<const char*> greetings{Letter::ASK_TOKEN, Letter::CHEESE_GIFT};
    for (const Member& member : _directory.fictionalMembers()) {
        // Greetings are taken from the back: the first fictional member with an account sends the
        // cheese gift, the second asks for a token, and the others send nothing.
        if (member.accountId != 0 && !greetings.empty()) {
            deliver(member.accountId, newcomer, greetings.back());
            greetings.pop_back();
        }
    }
}

void PostOffice::deliver(int from, Account& addressee, const std::string& type) {
    Mailbox& mailbox = addressee.mailbox;
    // The seventh letter to account 12 gets the id "12-7". The count goes on rising when letters
    // are removed, so an old id does not come back.
    const Letter letter{fmt::format("{}-{}", addressee.id, ++mailbox.lettersEverReceived), from, type};
    if (const auto member = _directory.find(addressee.nid); member && member->isFictional)
        return honour(addressee, letter);
    // Letters are appended, so the oldest is at the front.
    if (mailbox.letters.size() >= MAX_LETTERS)
        mailbox.letters.erase(mailbox.letters.begin());
    mailbox.letters.push_back(letter);
    _call.notifyInbox(addressee.id);
}

void PostOffice::honour(Account& reader, const Letter& letter) {
    // Types without a branch here, such as `SPONSOR`, only inform, and accepting them changes
    // nothing more. The two asking types look up `letter.from` in the store, so their sender must
    // be a real account.
    if (letter.type == Letter::GIVE_TOKEN) {
        ++reader.lotteryTokens;
    } else if (letter.type == Letter::CHEESE_GIFT) {
        ++reader.bonusStock[INJECTION.id];
    } else if (letter.type == Letter::ASK_TOKEN) {
        deliver(reader.id, _call.store().get(letter.from), Letter::GIVE_TOKEN);
    } else if (letter.type == Letter::ASK_MAP_SPONSOR) {
        Account& asker = _call.store().get(letter.from);
        // `second` is false for somebody who sponsors already, so agreeing again sends no further
        // letter.
        if (asker.mapSponsors.insert(reader.id).second)
            deliver(reader.id, asker, Letter::SPONSOR);
    }
}

} // namespace server
