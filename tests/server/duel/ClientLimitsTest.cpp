#include "platform/time/Loop.h"
#include "server/Serving.h"
#include "server/duel/DuelServer.h"
#include "server/store/Store.h"
#include "tests/support/server/DuelBot.h"
#include "tests/support/server/TestServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace server {
namespace {

using test::DuelBot;

/// Outside a duel each placement is answered with a board error and changes nothing else.
Bytes placements(int count) {
    const Bytes one = encodeMessage(PlaceCardMessage{0, "", 0});
    Bytes bytes;
    for (int placement = 0; placement < count; ++placement)
        bytes.insert(bytes.end(), one.begin(), one.end());
    return bytes;
}

/// A client on a plain socket with a small receive buffer, which writes and never reads.
class Deaf {
public:
    explicit Deaf(int port) : _descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        constexpr int SMALL_BUFFER = 4096;
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &SMALL_BUFFER, sizeof SMALL_BUFFER);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    Deaf(const Deaf&) = delete;
    Deaf& operator=(const Deaf&) = delete;
    ~Deaf() { close(_descriptor); }

    /// Writes what the socket takes without waiting, going round `pattern` again and again; gives the count.
    std::size_t pour(ByteView pattern) {
        const ByteView rest = pattern.subspan(_offset);
        const ssize_t written = send(_descriptor, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written <= 0)
            return 0;
        _offset = (_offset + static_cast<std::size_t>(written)) % pattern.size();
        return static_cast<std::size_t>(written);
    }

    bool dropped() const {
        pollfd state{_descriptor, POLLRDHUP, 0};
        return poll(&state, 1, 0) == 1 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    int _descriptor;
    std::size_t _offset = 0;
};

/// As many as the server holds links of everybody at once, and from one address.
constexpr int MAX_LINKS = 512;
constexpr int LINKS_PER_ADDRESS = 16;

std::string loopback(int address) {
    return fmt::format("127.0.{}.{}", address / 250 + 1, address % 250 + 1);
}

long stillConnected(const std::vector<Ref<DuelBot>>& bots) {
    return std::ranges::count(bots, false, &DuelBot::disconnected);
}

class ClientLimits : public testing::Test {
protected:
    Ref<DuelBot> connect(const std::string& name, const std::string& from = "127.0.0.1") {
        const auto bot = DuelBot::logIn(server->duelPort(), server.logIn(name).token, "1.3.0", from);
        bot->strategy = nullptr;
        bot->takeTranscript();
        return bot;
    }

    /// Tokens of new accounts, made behind the gateway's back as a stranger with many addresses would make them.
    std::vector<std::string> newAccounts(int count) {
        Transaction transaction(server->store());
        std::vector<std::string> tokens;
        for (int index = 0; index < count; ++index) {
            const Account& account = transaction.create();
            tokens.push_back(fmt::format("token-{}", account.id));
            transaction.addCredential(Credential::TOKEN, tokens.back(), account);
        }
        transaction.commit();
        return tokens;
    }

    std::vector<int> challengeResults(const DuelBot& bot) {
        std::vector<int> results;
        for (const auto& result : bot.all<ChallengeResultMessage>())
            results.push_back(result.rslt);
        return results;
    }

    /// Closes every link, and tells how many placements the server had answered before.
    std::size_t answeredBeforeTheCut(DuelBot& bot) {
        server->duels().cutLinks();
        Loop::settle();
        return bot.all<BoardErrorMessage>().size();
    }

    test::TestServer server;
};

TEST_F(ClientLimits, OneTurnServesOnlyAShareOfAClientsBurst) {
    const auto eve = connect("Eve");
    eve->socket->write(placements(2000));
    Loop::poll();
    EXPECT_LT(answeredBeforeTheCut(*eve), 100U);
}

TEST_F(ClientLimits, ASignalStopsTheServerBeforeItServesAFlood) {
    const auto eve = connect("Eve");
    eve->socket->write(placements(20000));
    Loop::post([] { std::raise(SIGTERM); });
    serveUntilSignalled();
    EXPECT_LT(answeredBeforeTheCut(*eve), 100U);
}

TEST_F(ClientLimits, RoomRequestsBeyondTheirRateAreRefused) {
    const auto ann = connect("Ann");
    for (int request = 0; request < 8; ++request)
        ann->say(GetCurrentRoomMessage{});
    ann->say(LeaveRoomMessage{});
    EXPECT_EQ(ann->takeTranscript(), "4/103 4/103 4/103 4/103 4/103 4/104 4/104 4/104");

    Loop::runFor(2);
    ann->say(GetCurrentRoomMessage{});
    EXPECT_EQ(ann->takeTranscript(), "4/103") << "time gives the right back";
}

TEST_F(ClientLimits, OneAddressHoldsAFewLinksAndTwoPlayersFromElsewhereStillMeet) {
    std::vector<Ref<DuelBot>> links;
    for (const std::string& token : newAccounts(MAX_LINKS + 8))
        links.push_back(DuelBot::logIn(server->duelPort(), token, "1.3.0", "127.0.0.5"));
    EXPECT_EQ(stillConnected(links), LINKS_PER_ADDRESS);

    const auto ann = connect("Ann", "127.0.0.6");
    const auto bob = connect("Bob", "127.0.0.7");
    ann->strategy = bob->strategy = [](const Duel& duel) { return duel.legalMoves().front(); };
    ann->say(GetCurrentRoomMessage{});
    bob->say(GetCurrentRoomMessage{});
    EXPECT_GT(bob->all<RoomPlayerMessage>().at(0).auid, 0) << "they meet each other, not the computer";
    EXPECT_EQ(ann->all<GameResultMessage>().size(), 1U);
}

// The server is full: the first 31 addresses hold 16 links each, the 32nd 15 and the 33rd one. The oldest link of all
// is Ann's, on the first.
TEST_F(ClientLimits, AFullServerLetsANewcomerInOnlyAtTheExpenseOfABusierAddress) {
    const auto ann = connect("Ann", loopback(0));
    std::vector<Ref<DuelBot>> links;
    for (int link = 1; link < MAX_LINKS; ++link) {
        const int address = link < 31 * LINKS_PER_ADDRESS ? link / LINKS_PER_ADDRESS : link < MAX_LINKS - 1 ? 31 : 32;
        links.push_back(DuelBot::connect(server->duelPort(), loopback(address)));
    }
    ASSERT_EQ(stillConnected(links), MAX_LINKS - 1);

    struct Case {
        int address;
        bool admitted;
    };
    const Case cases[] = {{32, true}, {31, false}, {40, true}, {1, false}, {32, true}, {0, false}};
    for (const Case& c : cases) {
        const auto newcomer = DuelBot::connect(server->duelPort(), loopback(c.address));
        EXPECT_EQ(newcomer->disconnected, !c.admitted) << "from " << loopback(c.address);
        links.push_back(newcomer);
        EXPECT_EQ(std::ssize(links) - stillConnected(links), &c - cases + 1) << "one link goes for each newcomer";
    }
    ann->say(GetCurrentRoomMessage{});
    EXPECT_EQ(ann->takeTranscript(), "4/103") << "the oldest link of all is still served";
}

TEST_F(ClientLimits, ChallengesBeyondTheirRateAreRefused) {
    const auto ann = connect("Ann");
    constexpr int COMPUTER = -1;
    for (int ask = 0; ask < 5; ++ask)
        ann->say(AskGameMessage{COMPUTER, 0});
    EXPECT_EQ(challengeResults(*ann), (std::vector{0, 0, 0, 1, 1}));

    ann->takeTranscript();
    Loop::runFor(1);
    ann->say(AskGameMessage{COMPUTER, 0});
    ann->say(AskGameMessage{COMPUTER, 0});
    EXPECT_EQ(challengeResults(*ann), (std::vector{0, 1})) << "time gives the right back";
}

// Its placements are answered with 7 bytes for 10: a megabyte of them would leave 700 kilobytes unread.
TEST_F(ClientLimits, AClientThatNeverReadsIsDroppedOnceALittleLiesUnread) {
    constexpr std::size_t WRITTEN_AT_MOST = std::size_t{1} << 20U;
    constexpr int TURNS = 20000;
    Deaf deaf(server->duelPort());
    const Bytes login = encodeMessage(AuthTryMessage{server.logIn("Mallory").token, "1.3.0"});
    EXPECT_EQ(deaf.pour(login), login.size());
    const Bytes flood = placements(400);
    std::size_t written = 0;
    for (int turn = 0; turn < TURNS && !deaf.dropped(); ++turn) {
        if (written < WRITTEN_AT_MOST)
            written += deaf.pour(flood);
        Loop::poll();
    }
    EXPECT_TRUE(deaf.dropped()) << written << " bytes written";

    const auto ann = connect("Ann");
    ann->say(GetCurrentRoomMessage{});
    EXPECT_EQ(ann->takeTranscript(), "4/103") << "the others are served";
}

} // namespace
} // namespace server
