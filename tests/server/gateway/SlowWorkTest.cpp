#include "server/gateway/SlowWork.h"
#include "platform/time/Loop.h"
#include "server/gateway/Call.h"
#include "server/social/SocialSite.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <thread>

namespace server {
namespace {

/// Whose jobs ran, in the order the workers began them.
struct Began {
    std::mutex lock;
    std::vector<std::string> jobs;

    std::ptrdiff_t count() {
        const std::scoped_lock locked(lock);
        return std::ssize(jobs);
    }

    std::ptrdiff_t at(const std::string& job) {
        const std::scoped_lock locked(lock);
        return std::ranges::find(jobs, job) - jobs.begin();
    }
};

/// Owns the callbacks of the jobs that it offers, and notes whose came back.
struct Asker : Object {
    Ref<SlowWork> work = make<SlowWork>();
    std::shared_ptr<Began> began = std::make_shared<Began>();
    std::vector<std::string> done;
    /// Run on the loop as each job comes back.
    std::function<void(Asker&, const std::string& job)> then;

    void offer(const std::string& address, const std::string& job, SlowWork::Urgency urgency = SlowWork::Urgency::Now) {
        ASSERT_TRUE(work->offer<std::string>(
            address,
            [began = began, job] {
                {
                    const std::scoped_lock locked(began->lock);
                    began->jobs.push_back(job);
                }
                // As long as a small portrait takes to scale.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return job;
            },
            callback(&Asker::onDone), urgency));
    }

    void onDone(const std::string& job) {
        done.push_back(job);
        if (then)
            then(*this, job);
    }
};

// Ten addresses keep two jobs each waiting, as two connections pipelining would, and a newcomer comes in the middle:
// it waits for the jobs under way only, and the busy ones take turns. Nobody is refused.
TEST(SlowWork, AddressesTakeTurnsAndANewcomerWaitsForTheJobsUnderWayOnly) {
    constexpr int BUSY = 10;
    constexpr int ROUNDS = 6;
    const auto asker = make<Asker>();
    std::ptrdiff_t newcomerCame = 0;
    asker->then = [&](Asker& self, const std::string& job) {
        const auto slash = job.find('/');
        if (slash != std::string::npos && std::stoi(job.substr(slash + 1)) < ROUNDS)
            self.offer(fmt::format("127.0.1.{}", job.substr(0, slash)),
                       fmt::format("{}/{}", job.substr(0, slash), std::stoi(job.substr(slash + 1)) + 1));
        if (self.done.size() == BUSY * 2) {
            newcomerCame = self.began->count();
            self.offer("127.0.0.2", "newcomer");
        }
    };
    for (int address = 1; address <= BUSY; ++address) {
        for (int line = 0; line < 2; ++line)
            asker->offer(fmt::format("127.0.1.{}", address), fmt::format("{}/1", address));
    }
    EXPECT_TRUE(Loop::settle());

    ASSERT_EQ(asker->done.size(), BUSY * 2 * ROUNDS + 1);
    EXPECT_LE(asker->began->at("newcomer") - newcomerCame, platform::Workers::THREADS);
    // In each stretch of as many jobs as there are busy addresses, each of them has one or two.
    const std::vector<std::string>& jobs = asker->began->jobs;
    for (std::size_t start = 0; start + BUSY <= jobs.size(); start += BUSY) {
        std::map<std::string, int> each;
        for (std::size_t at = start; at < start + BUSY; ++at)
            ++each[jobs[at].substr(0, jobs[at].find('/'))];
        for (const auto& [address, count] : each)
            EXPECT_LE(count, 2) << "from job " << start << ": " << address;
    }
}

// A crowd signs up new names from ten addresses while a player signs in four times, one after the other: each of his
// sign-ins waits for the jobs under way and at most one of the crowd's, and the crowd's all run in the end.
TEST(SlowWork, APlayersJobGoesBeforeTheNewNamesOfACrowdThatSignsUp) {
    constexpr int CROWD = 10;
    constexpr int EACH = 4;
    constexpr int SIGN_INS = 3;
    const auto asker = make<Asker>();
    std::vector<std::ptrdiff_t> offeredAt;
    asker->then = [&](Asker& self, const std::string& job) {
        if (job.starts_with("player") && std::ssize(offeredAt) <= SIGN_INS) {
            offeredAt.push_back(self.began->count());
            self.offer("127.0.0.2", fmt::format("player{}", offeredAt.size() - 1));
        }
    };
    for (int address = 1; address <= CROWD; ++address) {
        for (int name = 0; name < EACH; ++name)
            asker->offer(fmt::format("127.0.1.{}", address), fmt::format("{}/{}", address, name),
                         SlowWork::Urgency::MayWait);
    }
    offeredAt.push_back(0);
    asker->offer("127.0.0.2", "player0");
    EXPECT_TRUE(Loop::settle());

    ASSERT_EQ(asker->done.size(), CROWD * EACH + SIGN_INS + 1);
    for (int sign = 0; sign <= SIGN_INS; ++sign) {
        EXPECT_LE(asker->began->at(fmt::format("player{}", sign)) - offeredAt.at(sign), platform::Workers::THREADS + 1)
            << sign;
    }
}

// An IPv6 network of 64 bits is one holder: its addresses share turns. A job whose asker has gone never runs.
TEST(SlowWork, OneNetworkIsOneHolderAndAJobWhoseAskerHasGoneIsDropped) {
    const auto asker = make<Asker>();
    const auto leaving = make<Asker>();
    leaving->work = asker->work;
    leaving->began = asker->began;
    // Both workers busy with these, so that the others wait.
    asker->offer("127.0.1.3", "x/1");
    asker->offer("127.0.1.3", "x/2");
    asker->offer("2001:db8::1", "a/1");
    leaving->offer("127.0.1.1", "left");
    asker->offer("2001:db8::2", "a/2");
    asker->offer("127.0.1.2", "b/1");
    leaving->destroy();
    EXPECT_TRUE(Loop::settle());

    EXPECT_EQ(asker->began->at("left"), asker->began->count());
    EXPECT_GT(asker->began->at("a/2"), asker->began->at("b/1"));
    EXPECT_THAT(asker->done, testing::UnorderedElementsAre("x/1", "x/2", "a/1", "a/2", "b/1"));
}

class Portraits : public testing::Test {
protected:
    Ref<WebTask> ask(int side) {
        path = fmt::format("/social/Zuvo/picture");
        query = fmt::format("width={0}&height={0}", side);
        return answerSocialRequest(services,
                                   {.method = "GET", .path = path, .query = query, .peerAddress = "127.0.0.2"});
    }

    /// Whether it was answered without waiting for a worker.
    static bool answeredAtOnce(const Ref<WebTask>& task) {
        if (task->step())
            return true;
        EXPECT_TRUE(task->waiting());
        EXPECT_TRUE(Loop::settle());
        EXPECT_TRUE(task->step());
        return false;
    }

    test::TemporaryFolder folder;
    Store store = *Store::open(folder.path() / "server.db");
    Catalogue catalogue = test::sourceCatalogue();
    GatewayServices services{.store = store, .catalogue = catalogue};
    std::string path;
    std::string query;
};

TEST_F(Portraits, APortraitOnceScaledCostsNoWorkerAgain) {
    EXPECT_FALSE(answeredAtOnce(ask(40)));
    EXPECT_TRUE(answeredAtOnce(ask(40)));
    EXPECT_FALSE(answeredAtOnce(ask(41)));
    EXPECT_TRUE(answeredAtOnce(ask(40)));
}

// What is kept stays within its bytes, whatever the sizes asked, and the portrait asked last stays.
TEST(ScaledPortraits, KeepsWithinItsBytesAndDropsTheLeastLatelyAsked) {
    ScaledPortraits portraits;
    const Bytes png(ScaledPortraits::MAX_BYTES / 10, 7);
    portraits.keep({"a", 1, 1}, png);
    for (int side = 1; side <= 30; ++side) {
        ASSERT_NE(portraits.find({"a", 1, 1}), nullptr) << side;
        portraits.keep({"b", side, side}, png);
        EXPECT_LE(portraits.bytes(), ScaledPortraits::MAX_BYTES);
    }
    EXPECT_EQ(portraits.find({"b", 1, 1}), nullptr);
    EXPECT_NE(portraits.find({"b", 30, 30}), nullptr);
    portraits.keep({"huge", 1, 1}, Bytes(ScaledPortraits::MAX_BYTES + 1));
    EXPECT_EQ(portraits.find({"huge", 1, 1}), nullptr);
}

} // namespace
} // namespace server
