/*
 * Runs sockets, HTTP requests, remote calls, a URL monitor and a loader queue against a small
 * server in the same process. Both ends are driven by one loop, so nothing is reported until a
 * test turns it with `settle`, `runFor` or `poll`. Handlers append words to `log` and bytes to
 * `received`, and the tests compare these afterwards.
 */
#include "platform/net/Http.h"
#include "platform/net/LoaderQueue.h"
#include "platform/net/RemoteConnection.h"
#include "platform/net/Socket.h"
#include "platform/net/UrlMonitor.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Accepts connections, and answers whatever arrives with `reply`, or else with the same bytes.
struct Peer : Object {
    // Port 0 lets the system pick a free port, which `url()` and the tests then read back from the
    // listener.
    void setUp() override { listener = *Listener::open("127.0.0.1", 0, callback(&Peer::accept)); }

    void accept(const Ref<Socket>& socket) {
        // The index is bound before the socket is pushed, so `sockets.size()` is exactly the place
        // it is about to take. The first connection gets 0.
        socket->setHandlers({.onData = callback(&Peer::answer, sockets.size())});
        sockets.push_back(socket);
    }

    void answer(std::size_t index, ByteView bytes) { sockets[index]->write(reply.empty() ? bytes : asBytes(reply)); }
    // The length of 2 must match the body "hi", or a client would wait for more bytes or cut it
    // short.
    void replyWithStatus(int status) { reply = fmt::format("HTTP/1.1 {} X\r\nContent-Length: 2\r\n\r\nhi", status); }
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", listener->port()); }

    Ref<Listener> listener;
    std::vector<Ref<Socket>> sockets;
    std::string reply;
};

class Net : public testing::Test {
protected:
    Ref<Socket> loggingSocket() {
        const auto socket = make<Socket>();
        socket->setHandlers({[this] { log.push_back("connect"); },
                             [this](ByteView bytes) { received += asText(bytes); }, [this] { log.push_back("close"); },
                             [this] { log.push_back("error"); }});
        return socket;
    }

    Ref<Peer> peer = make<Peer>();
    std::vector<std::string> log;
    std::string received;
};

TEST_F(Net, TheLoopIsBusyUntilBothEndsOfASocketHaveSeenEverything) {
    const auto socket = loggingSocket();
    socket->connect("localhost", peer->listener->port());
    // Even a quick local connection is reported through the loop and not from inside `connect`.
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(Loop::settle());
    ASSERT_THAT(log, ElementsAre("connect")) << "localhost must name this machine, as /etc/hosts says";

    const std::string large(600000, 'r');
    socket->write(asBytes(large));
    ASSERT_TRUE(Loop::settle());
    EXPECT_EQ(received.size(), large.size());

    received.clear();
    // Two writes followed at once by a close: the bytes must all arrive before "close" is
    // reported.
    peer->sockets[0]->write(asBytes("last"));
    peer->sockets[0]->write(asBytes(" words"));
    peer->sockets[0]->close();
    ASSERT_TRUE(Loop::settle());
    EXPECT_EQ(received, "last words");
    EXPECT_THAT(log, ElementsAre("connect", "close"));
    // The peer has closed, so this write has nowhere to go and only has to return quietly.
    socket->write(asBytes("lost without a signal"));
}

TEST_F(Net, AHeldSocketReadsNothingUntilLetGoAndThenAllInOrder) {
    const auto socket = loggingSocket();
    socket->connect("127.0.0.1", peer->listener->port());
    ASSERT_TRUE(Loop::settle());
    // 2000 numbered pieces of 105 bytes make 210000 bytes, and the numbers make any lost or
    // swapped part show up in the comparison.
    std::string sent;
    for (int piece = 0; piece < 2000; ++piece)
        sent += fmt::format("{:05}{}", piece, std::string(100, '.'));
    socket->holdReading(true);
    socket->write(asBytes(sent));
    for (int turn = 0; turn < 50; ++turn)
        Loop::poll();
    EXPECT_EQ(received, "");

    // As a reader that serves a little at a time does, holding and letting go from inside its handler.
    socket->setHandlers({.onData = [&](ByteView bytes) {
        received += asText(bytes);
        socket->holdReading(true);
        socket->holdReading(false);
    }});
    socket->holdReading(false);
    ASSERT_TRUE(Loop::settle());
    // Compared inside `EXPECT_TRUE`, so that a failure prints two sizes and not both long strings.
    EXPECT_TRUE(received == sent) << received.size() << " bytes of " << sent.size();
}

TEST_F(Net, ASocketConnectsAgainAfterAnErrorAndIsSilentAfterItsOwnClose) {
    // The temporary peer is gone at the end of this statement, which leaves a port number that
    // nobody listens on.
    const int closedPort = make<Peer>()->listener->port();
    const auto socket = loggingSocket();
    // One socket goes through all three: a refused port, a number above the highest port 65535,
    // and the live peer. The first two each log "error" and leave it able to connect again.
    for (const int port : {closedPort, 70000, peer->listener->port()}) {
        socket->connect("127.0.0.1", port);
        ASSERT_TRUE(Loop::settle());
    }
    socket->write(asBytes("echo"));
    // Closing at once drops the echo, and one's own close is not reported, so neither "close" nor
    // any bytes appear.
    socket->close();
    ASSERT_TRUE(Loop::settle());
    EXPECT_THAT(log, ElementsAre("error", "error", "connect"));
    EXPECT_EQ(received, "");
}

TEST_F(Net, HttpReportsTheStatusFirstAndNothingToAnOwnerThatHasGone) {
    peer->replyWithStatus(404);
    auto owner = make<Object>();
    // The request starts while the owner lives, but `owner.reset()` comes before the loop turns,
    // so the callback must never run.
    sendHttp({.url = peer->url()}, callbackOn(owner, [](Object&) { FAIL(); }));
    sendHttp(
        {.url = peer->url()}, [&](const HttpResponse& response) { log.push_back(response.error); },
        [&](int status) { log.push_back(std::to_string(status)); });
    owner.reset();
    ASSERT_TRUE(Loop::settle());
    EXPECT_THAT(log, ElementsAre("404", "HTTP status 404"));

    sendHttp({.url = "file:///etc/hostname"},
             [&](const HttpResponse& response) { received = response.ok() ? "read" : "refused"; });
    ASSERT_TRUE(Loop::settle());
    EXPECT_EQ(received, "refused");
}

TEST_F(Net, ARemoteCallAnsweredWithJunkIsATransportError) {
    peer->replyWithStatus(200);
    // The body "hi" is no valid answer although the status is 200, so just the third handler may
    // run.
    RemoteConnection(peer->url()).call("S.m", {1}, {[] { FAIL(); }, [] { FAIL(); }, [&] { log.push_back("error"); }});
    ASSERT_TRUE(Loop::settle());
    EXPECT_THAT(log, ElementsAre("error"));
}

// 500 counts as down, being outside the accepted 200 and 400. Then 400 gives "up", 200 changes
// nothing and 404 gives "down".
TEST_F(Net, AMonitorReportsItsFirstCheckAndThenOnlyChanges) {
    const auto monitor =
        make<UrlMonitor>(peer->url(), std::vector{200, 400}, 3, [&](bool up) { log.push_back(up ? "up" : "down"); });
    monitor->start();
    for (const int status : {500, 400, 200, 404}) {
        peer->replyWithStatus(status);
        // One second is enough for the immediate first check. It also shifts the later changes of
        // status away from the moments of checking, so that each wait of three seconds holds one
        // check.
        Loop::runFor(status == 500 ? 1 : 3);
    }
    EXPECT_THAT(log, ElementsAre("down", "up", "down"));

    peer->replyWithStatus(200);
    monitor->stop();
    // Starting asks for a new check, which would now find the peer up. The `stop` right after must
    // discard that answer, so the log stays at three entries.
    monitor->start();
    monitor->stop();
    Loop::runFor(4);
    EXPECT_EQ(log.size(), 3U);
    EXPECT_FALSE(monitor->available());
}

TEST_F(Net, AQueueWeighsByBytesAndGoesOnAfterFailures) {
    const test::TemporaryFolder content;
    Folders::setContent(content.path());
    ASSERT_TRUE(saveFile(content.path() / "big", Bytes(700)));
    ASSERT_TRUE(saveFile(content.path() / "odd", Bytes(100)));

    // The 700 bytes really loaded replace the 5 announced for "big", so the total is 700 + 200 +
    // 100 = 1000 and the progress 0.7. Failed items count with their announced weight, which
    // brings it to 0.9 and 1.0, and each error is reported before the progress that includes it.
    const auto queue = make<LoaderQueue>(
        "q", LoaderQueue::Reports{
                 [&](const LoaderEvent& event) { log.push_back(fmt::format("{:.1f}", event.target.progress())); },
                 [&] { log.push_back("complete"); }, [&] { log.push_back("error"); }});
    // The query is no part of the file name: this loads "big".
    queue->append("big", "big?version=2", 5);
    queue->append("missing", "missing", 200);
    // The file loads, but its own check returns a failure, which counts as an error like a missing
    // file.
    queue->append("odd", "odd", 100, [](const Bytes&) { return Failure{"odd"}; });
    queue->load();
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(Loop::settle());
    EXPECT_THAT(log, ElementsAre("0.7", "error", "0.9", "error", "1.0", "complete"));
    EXPECT_EQ(queue->content("big")->size(), 700U);
    EXPECT_EQ(queue->content("missing"), nullptr);
}

} // namespace
} // namespace platform
