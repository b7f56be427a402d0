/*
 * Keeps a queue of jobs for each holder and feeds them to the worker threads in turns. `offerJob`
 * queues a job and calls `startNext`, which picks a holder, takes one of its jobs off the queue
 * and starts it. When the job's result is back, `finished` frees its slot and calls `startNext`
 * again, so the queues drain without further offers. `_waiting` must equal the jobs in all queues
 * together, and `_running` those started but not yet finished.
 */
#include "server/gateway/SlowWork.h"

#include "server/Holder.h"

#include <algorithm>
#include <tuple>

namespace server {

bool SlowWork::offerJob(const std::string& address, Urgency urgency, std::function<bool()> alive,
                        std::function<void(SlowWork&, const std::string&)> start) {
    const auto [found, isNew] = _holders.try_emplace(holderOf(address));
    Holder& holder = found->second;
    if (isNew)
        holder.came = ++_comings;
    // What closed connections left waiting goes before it is counted.
    dropDead(holder);
    // Only a full house makes it worth asking every holder's jobs whether they are still wanted.
    if (_waiting >= WAITING) {
        for (auto& [name, other] : _holders)
            dropDead(other);
    }
    if (holder.waiting.size() >= WAITING_PER_HOLDER || _waiting >= WAITING) {
        // The refused holder may have been added just above with nothing waiting; this takes such
        // an entry out again.
        forgetRested();
        return false;
    }
    holder.waiting.push_back({urgency, std::move(alive), std::move(start)});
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
        // Now and then a job that may wait goes first, so that a crowd of other jobs does not hold it back for ever.
        Urgency urgency = _nowInARow >= NOW_BEFORE_ONE_THAT_MAY_WAIT ? Urgency::MayWait : Urgency::Now;
        auto holder = nextHolder(urgency);
        // The assignment inside the argument matters: `urgency` must name the kind found, for the
        // count and `firstOf` below.
        if (holder == _holders.end())
            holder = nextHolder(urgency = urgency == Urgency::Now ? Urgency::MayWait : Urgency::Now);
        if (holder == _holders.end())
            return;
        // After four `Now` jobs in a row the fifth pick tries `MayWait` first. If none waits the
        // count goes on rising, so the next one to come is picked at the first free turn.
        _nowInARow = urgency == Urgency::Now ? _nowInARow + 1 : 0;
        const auto first = firstOf(holder->second, urgency);
        Job job = std::move(*first);
        holder->second.waiting.erase(first);
        --_waiting;
        if (!job.alive())
            continue;
        ++_running;
        ++holder->second.running;
        // Incremented before use, so a served holder never has 0, the mark of a newcomer.
        holder->second.lastTurn = ++_turns;
        // Copied, since the holder's entry may go before the job is back.
        const std::string name = holder->first;
        job.start(*this, name);
    }
}

std::deque<SlowWork::Job>::iterator SlowWork::firstOf(Holder& holder, Urgency urgency) {
    return std::ranges::find(holder.waiting, urgency, &Job::urgency);
}

std::map<std::string, SlowWork::Holder>::iterator SlowWork::nextHolder(Urgency urgency) {
    // Compares the last turn, then the arrival: of (0, 7), (0, 4) and (12, 1), the second goes
    // first and the third last.
    const auto order = [](const Holder& holder) { return std::tuple(holder.lastTurn, holder.came); };
    auto next = _holders.end();
    for (auto holder = _holders.begin(); holder != _holders.end(); ++holder) {
        if (firstOf(holder->second, urgency) != holder->second.waiting.end() &&
            (next == _holders.end() || order(holder->second) < order(next->second)))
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
