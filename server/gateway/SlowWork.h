// Work too slow for a turn of the loop (a password's digest, a portrait scaled), sent to the worker threads in turns:
// no more jobs go to the workers than there are workers, and each time one is free it takes the next job of the
// holder (server::holderOf) served least lately. Busy holders so take turns, and one who asks less often than each of
// them (a player signing in, say) is served next: a crowd of busy holders costs it one job's wait, not a place behind
// them all. A holder's last turn is remembered for as many turns as jobs may wait, so that one who leaves no job
// waiting between two is not taken for a newcomer.
//
// A new member's first sign-in waits behind the other jobs, but for one in a few: those are what a crowd that signs up
// new names sends, and a player who signs in under a name of his own, or a portrait, should not wait a round of that
// crowd's digests.
//
// A job waits as long as it must rather than being refused: the gateway reads nothing more from a connection while
// its request waits, so a holder has at most as many jobs waiting as connections open. The waiting cap below is a
// backstop for holders that several addresses make up, and bounds what waiting jobs hold (each a password of at most
// a request's body, or a portrait's name and size).
#pragma once

#include "platform/time/Workers.h"
#include "server/Prelude.h"
#include "server/gateway/HttpServer.h"

#include <deque>
#include <functional>
#include <map>

namespace server {

class SlowWork : public Object {
public:
    /// Waiting jobs of one holder, and of all, past which a job is refused: never reached by the connections of one
    /// address.
    static constexpr std::size_t WAITING_PER_HOLDER = HttpServer::MAX_CONNECTIONS_PER_ADDRESS;
    static constexpr std::size_t WAITING = HttpServer::MAX_CONNECTIONS;

    /// Jobs that may wait go to the workers while no holder has any other job waiting, and one in so many when one has.
    enum class Urgency { Now, MayWait };
    static constexpr int NOW_BEFORE_ONE_THAT_MAY_WAIT = 4;

    /// Runs `work` on a worker thread in its holder's turn, and `done` on the loop with its result. A job whose
    /// `done` has lost its owner before its turn is dropped unrun. False, and nothing runs, past the caps above.
    /// `work` holds plain data only.
    template <typename Result>
    bool offer(const std::string& address, std::function<Result()> work, Callback<Result> done,
               Urgency urgency = Urgency::Now) {
        const auto alive = [done] { return static_cast<bool>(done); };
        return offerJob(address, urgency, alive,
                        [work = std::move(work), done](SlowWork& self, const std::string& holder) {
                            platform::Workers::run<Result>(
                                work, self.callback([holder, done](SlowWork& owner, const Result& result) {
                                    done(result);
                                    owner.finished(holder);
                                }));
                        });
    }

private:
    struct Job {
        Urgency urgency = Urgency::Now;
        std::function<bool()> alive;
        std::function<void(SlowWork&, const std::string& holder)> start;
    };
    struct Holder {
        std::deque<Job> waiting;
        int running = 0;
        /// When it was last served; 0 for a holder new or back after a rest, who goes first.
        std::uint64_t lastTurn = 0;
        /// Among those never served lately, the first to come goes first.
        std::uint64_t came = 0;
    };

    bool offerJob(const std::string& address, Urgency urgency, std::function<bool()> alive,
                  std::function<void(SlowWork&, const std::string&)> start);
    void finished(const std::string& holder);
    /// Sends jobs to the workers while one is free.
    void startNext();
    /// The holder served least lately of those with a job of that urgency waiting; none when nobody has one.
    std::map<std::string, Holder>::iterator nextHolder(Urgency urgency);
    /// Its first job of that urgency.
    static std::deque<Job>::iterator firstOf(Holder& holder, Urgency urgency);
    void dropDead(Holder& holder);
    /// Forgets the holders idle since long enough that they count as new. So that holders remembered stay within the
    /// waiting cap once more.
    void forgetRested();

    std::map<std::string, Holder> _holders;
    std::size_t _waiting = 0;
    int _running = 0;
    std::uint64_t _turns = 0;
    std::uint64_t _comings = 0;
    int _nowInARow = 0;
};

} // namespace server
