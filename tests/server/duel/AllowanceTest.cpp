#include "server/duel/Allowance.h"
#include "platform/time/Loop.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using platform::Loop;

// Rounds of strangers who each use an allowance once and never come back: the book forgets them once time has filled
// their allowances again, but not one that is still spent.
TEST(Allowances, TheBookForgetsWhomTimeHasFilledAgainButNotTheSpent) {
    constexpr int ROUNDS = 100;
    constexpr int STRANGERS = 1000;
    Allowances<int> book(2, 1);
    int next = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        for (int stranger = 0; stranger < STRANGERS; ++stranger)
            EXPECT_TRUE(book.take(next++));
        Loop::runFor(2);
    }
    EXPECT_LT(book.size(), 4U * STRANGERS) << "not the " << ROUNDS * STRANGERS << " strangers";

    EXPECT_TRUE(book.take(-1));
    EXPECT_TRUE(book.take(-1));
    for (int stranger = 0; stranger < 4 * STRANGERS; ++stranger)
        book.take(next++);
    EXPECT_FALSE(book.take(-1)) << "a spent allowance is not forgotten";
}

} // namespace
} // namespace server
