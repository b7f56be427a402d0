#include "platform/time/Loop.h"
#include "server/Serving.h"
#include "server/duel/DuelServer.h"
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

class ClientLimits : public testing::Test {
protected:
    Ref<DuelBot> connect(const std::string& name) {
        const auto bot = DuelBot::logIn(server->duelPort(), server.logIn(name).token);
        bot->strategy = nullptr;
        bot->takeTranscript();
        return bot;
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
