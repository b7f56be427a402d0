#include "server/gateway/DecodedRequests.h"

#include <algorithm>

#include <malloc.h>

namespace server {
namespace {

/// The allocator keeps what is freed for the process to use again, and gives back to the system only what lies at the
/// end of its heap: once a crowd's large requests have gone, the server would hold their memory for the rest of its
/// life. So once this much has been decoded since it last did, and no request holds any, the allocator is told to
/// give back what it keeps free; honest requests decode that much only every few thousand.
constexpr std::size_t DECODED_BEFORE_GIVING_BACK = DecodedRequests::BUDGET;

/// What has been decoded since the allocator last gave memory back. For the whole process, as the allocator is.
std::size_t& decodedSinceGivingBack() {
    static std::size_t decoded = 0;
    return decoded;
}

void giveMemoryBack() {
    if (decodedSinceGivingBack() < DECODED_BEFORE_GIVING_BACK)
        return;
    decodedSinceGivingBack() = 0;
    malloc_trim(0);
}

} // namespace

bool DecodedRequests::take(const std::string& holder, Callback<> granted) {
    if (mayTake(holder)) {
        _holders[holder] = LARGEST;
        _held += LARGEST;
        return true;
    }
    auto& waiting = _waiting[holder];
    if (waiting.empty())
        _turns.push_back(holder);
    waiting.push_back(std::move(granted));
    return false;
}

void DecodedRequests::keep(const std::string& holder, std::size_t bytes) {
    const auto found = _holders.find(holder);
    if (found == _holders.end())
        return;
    const bool less = bytes < found->second;
    decodedSinceGivingBack() += bytes;
    _held = _held - found->second + bytes;
    found->second = bytes;
    if (less)
        grant();
}

void DecodedRequests::give(const std::string& holder) {
    const auto found = _holders.find(holder);
    if (found == _holders.end())
        return;
    _held -= found->second;
    _holders.erase(found);
    grant();
    if (_holders.empty())
        giveMemoryBack();
}

void DecodedRequests::withdraw(const std::string& holder, const Callback<>& granted) {
    const auto found = _waiting.find(holder);
    if (found == _waiting.end())
        return;
    std::erase(found->second, granted);
    if (!found->second.empty())
        return;
    _waiting.erase(found);
    std::erase(_turns, holder);
}

bool DecodedRequests::mayTake(const std::string& holder) const {
    return !_holders.contains(holder) && _held + LARGEST <= BUDGET;
}

// Holders are granted in turn, one request each; one that still has some waiting goes to the back. The calls are made
// once the books are straight, since each may take or give again.
void DecodedRequests::grant() {
    std::vector<Callback<>> granted;
    std::deque<std::string> later;
    while (!_turns.empty() && _held + LARGEST <= BUDGET) {
        std::string holder = std::move(_turns.front());
        _turns.pop_front();
        if (_holders.contains(holder)) {
            later.push_back(std::move(holder));
            continue;
        }
        const auto waiting = _waiting.find(holder);
        Callback<> next;
        while (!next && !waiting->second.empty()) {
            next = std::move(waiting->second.front());
            waiting->second.pop_front();
        }
        if (waiting->second.empty())
            _waiting.erase(waiting);
        else
            later.push_back(holder);
        if (next) {
            _holders[holder] = LARGEST;
            _held += LARGEST;
            granted.push_back(std::move(next));
        }
    }
    _turns.insert(_turns.end(), later.begin(), later.end());
    for (const Callback<>& call : granted)
        call();
}

std::size_t decodedSize(const Value& value) {
    std::size_t size = sizeof(Value::Member) + value.alias().size() + value.toBytes().size();
    for (const Value& item : value.items())
        size += decodedSize(item);
    for (const Value::Member& member : value.members())
        size += member.name.size() + decodedSize(member.value);
    return size;
}

std::size_t decodedSize(const RemotingPacket& packet) {
    std::size_t size = 0;
    for (const RemotingHeader& header : packet.headers)
        size += header.name.size() + decodedSize(header.value);
    for (const RemotingMessage& message : packet.messages)
        size += message.target.size() + message.response.size() + decodedSize(message.body);
    return size;
}

} // namespace server
