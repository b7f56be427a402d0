#include "server/gateway/SlowWork.h"

#include "server/Holder.h"

#include <algorithm>
#include <tuple>

namespace server {

bool SlowWork::offerJob(const std::string& address, std::function<bool()> alive,
                        std::function<void(SlowWork&, const std::string&)> start) {
    const auto [found, isNew] = _holders.try_emplace(holderOf(address));
    Holder& holder = found->second;
    if (isNew)
        holder.came = ++_comings;
    // What closed connections left waiting goes before it is counted.
    dropDead(holder);
    if (_waiting >= WAITING) {
        for (auto& [name, other] : _holders)
            dropDead(other);
    }
    if (holder.waiting.size() >= WAITING_PER_HOLDER || _waiting >= WAITING) {
        forgetRested();
        return false;
    }
    holder.waiting.push_back({std::move(alive), std::move(start)});
    ++_waiting;
    startNext();
    return true;
}

void SlowWork::dropDead(Holder& holder) {
    _waiting -= std::erase_if(holder.waiting, [](const Job& job) { return !job.alive(); });
}

void SlowWork::finished(const std::string& holder) {
    --_running;
    const auto found = _holders.find(holder);
    if (found != _holders.end())
        --found->second.running;
    startNext();
}

void SlowWork::startNext() {
    forgetRested();
    while (_running < platform::Workers::THREADS) {
        const auto holder = nextHolder();
        if (holder == _holders.end())
            return;
        Job job = std::move(holder->second.waiting.front());
        holder->second.waiting.pop_front();
        --_waiting;
        if (!job.alive())
            continue;
        ++_running;
        ++holder->second.running;
        holder->second.lastTurn = ++_turns;
        // Copied, since the holder's entry may go before the job is back.
        const std::string name = holder->first;
        job.start(*this, name);
    }
}

std::map<std::string, SlowWork::Holder>::iterator SlowWork::nextHolder() {
    const auto order = [](const Holder& holder) { return std::tuple(holder.lastTurn, holder.came); };
    auto next = _holders.end();
    for (auto holder = _holders.begin(); holder != _holders.end(); ++holder) {
        if (!holder->second.waiting.empty() && (next == _holders.end() || order(holder->second) < order(next->second)))
            next = holder;
    }
    return next;
}

void SlowWork::forgetRested() {
    std::erase_if(_holders, [this](const auto& entry) {
        const Holder& holder = entry.second;
        return holder.waiting.empty() && holder.running == 0 &&
               (holder.lastTurn == 0 || holder.lastTurn + WAITING < _turns);
    });
}

} // namespace server
