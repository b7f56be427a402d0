#include "server/gateway/DecodedRequests.h"

namespace server {
namespace {

constexpr std::size_t SMALL = 1000;

/// A request that waits, and says so once it is granted.
class Waiting : public Object {
public:
    Waiting(std::string name, std::vector<std::string>& granted) : _name(std::move(name)), _granted(granted) {}

    void onGranted() { _granted.push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>& _granted;
};

/// Holders "1" to "16" fill the budget with what they set aside.
class DecodedRequestsTest : public testing::Test {
protected:
    void SetUp() override {
        for (std::size_t holder = 1; holder <= DecodedRequests::BUDGET / DecodedRequests::LARGEST; ++holder)
            ASSERT_TRUE(requests.take(std::to_string(holder), granting("never")));
    }

    Callback<> granting(const std::string& who) {
        Ref<Waiting>& waiting = waits[who];
        if (!waiting)
            waiting = make<Waiting>(who, granted);
        return callbackOn(waiting, &Waiting::onGranted);
    }

    DecodedRequests requests;
    std::vector<std::string> granted;
    std::map<std::string, Ref<Waiting>> waits;
};

// A holder waits while it has one decoded, anybody while the budget is spent; they are granted in turn as what is held
// shrinks or goes, and one that has gone is not.
TEST_F(DecodedRequestsTest, HoldersAreGrantedInTurnOneRequestEachWithinTheBudget) {
    EXPECT_FALSE(requests.take("1", granting("1 again")));
    EXPECT_FALSE(requests.take("17", granting("17")));
    EXPECT_FALSE(requests.take("18", granting("18")));
    EXPECT_FALSE(requests.take("19", granting("19")));
    requests.withdraw("18", granting("18"));
    EXPECT_TRUE(granted.empty());

    requests.keep("1", SMALL);
    EXPECT_TRUE(granted.empty()) << "no room for the largest request yet";
    requests.keep("2", SMALL);
    EXPECT_THAT(granted, testing::ElementsAre("17")) << "1 holds one, so 17 goes first";
    requests.give("1");
    EXPECT_THAT(granted, testing::ElementsAre("17"));
    waits["19"]->destroy();
    requests.give("2");
    EXPECT_THAT(granted, testing::ElementsAre("17", "1 again")) << "1 was passed over, and 19 has gone";
    EXPECT_EQ(requests.held(), DecodedRequests::BUDGET);
    for (int holder = 1; holder <= 19; ++holder)
        requests.give(std::to_string(holder));
    EXPECT_EQ(requests.held(), 0U);
    EXPECT_TRUE(requests.take("18", granting("never")));
}

} // namespace
} // namespace server
