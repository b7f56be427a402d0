/*
 * Checks the daily limit on new accounts for one address, first by logins through the gateway and
 * then on the counting function itself. The clock is moved by a day to show when the count starts
 * again.
 */
#include "platform/time/WallClock.h"
#include "server/store/NewAccount.h"
#include "server/store/Store.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

const Value REFUSED = "fault Client.TooManyAccounts";

/// Logs in as a new device from `from`; the answer, or its fault.
Value newDevice(test::TestServer& server, const std::string& deviceId, const std::string& from) {
    // A player without a session, calling from a chosen loopback address; this lets one machine
    // appear as several holders.
    return TestPlayer{.gatewayUrl = server->gatewayUrl(), .from = from}.call("loginWithDid", {deviceId, "android"});
}

TEST(NewAccounts, AnAddressMakesOnlyAFewADayAndKnownDevicesStillLogIn) {
    test::TestServer server;
    for (int made = 0; made < NEW_ACCOUNTS_PER_ADDRESS_PER_DAY; ++made)
        EXPECT_TRUE(newDevice(server, "pest-" + std::to_string(made), "127.0.0.5").isList()) << made;
    EXPECT_EQ(newDevice(server, "pest-more", "127.0.0.5"), REFUSED);
    EXPECT_TRUE(newDevice(server, "pest-0", "127.0.0.5").isList()) << "a device that has its account";
    EXPECT_TRUE(newDevice(server, "neighbour", "127.0.0.6").isList());

    server.restart();
    EXPECT_EQ(newDevice(server, "pest-more", "127.0.0.5"), REFUSED) << "the count outlives a restart";
    WallClock::advance(24 * 3600);
    EXPECT_TRUE(newDevice(server, "pest-more", "127.0.0.5").isList()) << "the next day";
    // The two beyond the limit are the neighbour's account and the one made the next day; the
    // refused logins left none behind.
    EXPECT_EQ(Transaction(server->store()).accountIds().size(), NEW_ACCOUNTS_PER_ADDRESS_PER_DAY + 2U);
}

TEST(NewAccounts, TheAddressesOfOneHolderShareTheirCount) {
    const test::TemporaryFolder folder;
    Store store = *Store::open(folder.path() / "server.db");
    // The first two addresses share their leading 64 bits, 2001:db8:0:0, and the second pair is
    // one IPv4 address, once written in its IPv6 form. With a limit of 1, the second of each pair
    // is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"2001:db8::1", "2001:db8::ffff:2"},
        {"::ffff:127.0.0.9", "127.0.0.9"},
    };
    Transaction transaction(store);
    for (const auto& [first, second] : cases) {
        EXPECT_TRUE(takeNewAccount(transaction, first, 1)) << first;
        EXPECT_FALSE(takeNewAccount(transaction, second, 1)) << second;
    }
    // Its fourth group is 1 instead of 0, so the leading 64 bits differ.
    EXPECT_TRUE(takeNewAccount(transaction, "2001:db8:0:1::1", 1)) << "another network";
}

} // namespace
} // namespace server
