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
/// A little longer than a link may take to log in, and than a full server takes a link for a newcomer.
constexpr double LOGIN_SECONDS = 11;
constexpr double NEWCOMER_SECONDS = 3;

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

// Full with links from as many addresses, most of which never log in: each newcomer, from an address of its own,
// closes the link that has waited longest to log in, and a link that never logs in goes soon anyway. Then, full with
// links that have logged in and said nothing since, the one idle longest goes, and not a newcomer that has just come.
// Ann, who plays, stays throughout.
TEST_F(ClientLimits, AFullServerMakesRoomByClosingTheLinkThatDawdlesOrIdlesLongest) {
    const auto ann = connect("Ann", loopback(0));
    std::vector<Ref<DuelBot>> links;
    for (int link = 1; link < MAX_LINKS; ++link)
        links.push_back(DuelBot::connect(server->duelPort(), loopback(link)));
    ASSERT_EQ(stillConnected(links), MAX_LINKS - 1);
    Loop::runFor(NEWCOMER_SECONDS);
    for (int newcomer = 0; newcomer < 3; ++newcomer) {
        links.push_back(DuelBot::connect(server->duelPort(), loopback(MAX_LINKS + newcomer)));
        EXPECT_FALSE(links.back()->disconnected) << "newcomer " << newcomer;
        EXPECT_TRUE(links[newcomer]->disconnected) << "the link that has waited longest goes";
        EXPECT_EQ(stillConnected(links), MAX_LINKS - 1);
    }
    Loop::runFor(LOGIN_SECONDS);
    EXPECT_EQ(stillConnected(links), 0) << "a link that never logs in is closed soon";

    links.clear();
    for (const std::string& token : newAccounts(MAX_LINKS - 1))
        links.push_back(DuelBot::logIn(server->duelPort(), token, "1.3.0", loopback(std::ssize(links) + 1)));
    ASSERT_EQ(stillConnected(links), MAX_LINKS - 1);
    Loop::runFor(1);
    constexpr int BUSY = 2;
    for (const Ref<DuelBot>& busy : {ann, links[BUSY]})
        busy->say(LeaveRoomMessage{});
    const std::array newcomers{DuelBot::connect(server->duelPort(), loopback(2 * MAX_LINKS)),
                               DuelBot::connect(server->duelPort(), loopback(2 * MAX_LINKS + 1))};
    EXPECT_EQ(stillConnected({newcomers.begin(), newcomers.end()}), 2) << "two that come at once both get in";
    links.push_back(DuelBot::logIn(server->duelPort(), newAccounts(1)[0], "1.3.0", loopback(2 * MAX_LINKS + 2)));
    for (int link = 0; link <= BUSY + 1; ++link)
        EXPECT_EQ(links[link]->disconnected, link != BUSY) << "link " << link;
    EXPECT_EQ(stillConnected(links), std::ssize(links) - 3);
    ann->say(GetCurrentRoomMessage{});
    EXPECT_EQ(ann->takeTranscript(), "4/103") << "the oldest link of all is still served";
}

TEST_F(ClientLimits, OnlyTheMessageTypesThatTheServerReadsAreCounted) {
    constexpr int MADE_UP_CHANNEL = 100;
    constexpr int MADE_UP_TYPES = 5000;
    const auto eve = DuelBot::connect(server->duelPort());
    for (int id = 0; id < MADE_UP_TYPES; ++id)
        eve->socket->write(writeHeader(0, MADE_UP_CHANNEL, id));
    Loop::runFor(1);
    EXPECT_EQ(server->duels().heard({MADE_UP_CHANNEL, 7}), 0);

    const auto ann = connect("Ann");
    ann->say(LeaveRoomMessage{});
    EXPECT_EQ(server->duels().heard(AuthTryMessage::TYPE), 1);
    EXPECT_EQ(server->duels().heard(LeaveRoomMessage::TYPE), 1);
}

// Each case logs in as often as it may at once, once more in vain, and again once time has given a login back. By
// address, each login is of an account of its own, and each link closes before the next opens; by account, the same
// account logs in from one address after another, each login closing the link before.
TEST_F(ClientLimits, LoginsAreBoundedByAddressAndByAccountOverTime) {
    struct Case {
        std::string_view what;
        bool oneAccount;
        int atOnce;
        double secondsEach;
    };
    const Case cases[] = {{"by address", false, 16, 0.5}, {"by account", true, 8, 2}};
    for (const Case& c : cases) {
        const std::vector<std::string> tokens = newAccounts(c.atOnce + 2);
        int login = 0;
        const auto logIn = [&] {
            const std::string from = c.oneAccount ? loopback(100 + login) : std::string("127.0.9.9");
            const std::string& token = tokens[c.oneAccount ? 0 : login];
            ++login;
            const auto bot = DuelBot::logIn(server->duelPort(), token, "1.3.0", from);
            const std::string transcript = bot->takeTranscript();
            bot->destroy();
            Loop::settle();
            return transcript;
        };
        for (int time = 0; time < c.atOnce; ++time)
            EXPECT_EQ(logIn(), "2/101") << c.what << ", login " << time;
        EXPECT_EQ(logIn(), "2/102") << c.what;
        Loop::runFor(c.secondsEach + 0.1);
        EXPECT_EQ(logIn(), "2/101") << c.what << ": time gives one back";
    }
}

// Eve's game logs in and out over and over; Ann is told where Eve stands a few times a second at most, and last
// that she has gone.
TEST_F(ClientLimits, PresenceIsToldAFewTimesASecondHoweverOftenItChanges) {
    const auto ann = connect("Ann");
    const std::string eve = server.logIn("Eve").token;
    for (int login = 0; login < 6; ++login)
        DuelBot::logIn(server->duelPort(), eve, "1.3.0", loopback(login))->destroy();
    Loop::runFor(1);
    const auto told = ann->all<PlayerStatusMessage>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].status, PlayerStatusMessage::DISCONNECTED);
}

// The room requests and challenges of an account, and its one pending ask of each player, do not start afresh with a
// new link: a login closes the link before and takes over what it had used.
TEST_F(ClientLimits, AllowancesAndThePendingAskFollowTheAccountAcrossItsLinks) {
    constexpr int COMPUTER = -1;
    auto cat = connect("Cat");
    for (int request = 0; request < 5; ++request)
        cat->say(GetCurrentRoomMessage{});
    for (int ask = 0; ask < 3; ++ask)
        cat->say(AskGameMessage{COMPUTER, 0});
    cat->say(LeaveRoomMessage{});
    cat = connect("Cat");
    cat->say(GetCurrentRoomMessage{});
    cat->say(AskGameMessage{COMPUTER, 0});
    EXPECT_EQ(challengeResults(*cat), (std::vector{1}));
    EXPECT_EQ(cat->takeTranscript(), "4/104 4/704");

    const auto bob = connect("Bob");
    auto ann = connect("Ann");
    const int bobId = server.logIn("Bob").id;
    ann->say(AskGameMessage{bobId, 0});
    ann = connect("Ann");
    ann->say(AskGameMessage{bobId, 0});
    EXPECT_EQ(bob->all<ChallengeAskMessage>().size(), 1U) << "the ask of the link before is still pending";
    bob->say(AnswerChallengeMessage{server.logIn("Ann").id, AnswerChallengeMessage::ACCEPTED});
    EXPECT_EQ(challengeResults(*ann), (std::vector{0})) << "the answer reaches the new link";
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
