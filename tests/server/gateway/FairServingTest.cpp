#include "platform/data/Json.h"
#include "platform/data/Remoting.h"
#include "platform/data/Strings.h"
#include "platform/net/Socket.h"
#include "platform/storage/SigningString.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "server/gateway/DecodedRequests.h"
#include "server/gateway/HttpServer.h"
#include "server/social/FailedSignIns.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer's own allocator, which `mallinfo2` does not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace server {
namespace {

using test::TestPlayer;
using testing::Each;
using testing::ElementsAre;

/// What a raw connection has seen. Every answer's status also goes into a log that the connections share, so that a
/// test sees who was answered first.
struct Seen {
    std::string from;
    std::shared_ptr<std::vector<std::string>> log;
    std::vector<int> statuses;
    std::string received;
    bool closed = false;
    std::size_t scanned = 0;

    void take(ByteView data) {
        received += asText(data);
        for (std::size_t at = received.find("HTTP/1.1 ", scanned);
             at != std::string::npos && at + 12 <= received.size(); at = received.find("HTTP/1.1 ", at + 1)) {
            statuses.push_back(std::stoi(received.substr(at + 9, 3)));
            log->push_back(fmt::format("{} {}", from, statuses.back()));
            scanned = at + 1;
        }
    }
};

/// A raw connection from a loopback address of its own.
class Client {
public:
    Client(int port, const std::string& from, std::shared_ptr<std::vector<std::string>> log)
        : _seen(std::make_shared<Seen>(Seen{from, std::move(log)})) {
        const Callback<> onEnd = [seen = _seen] { seen->closed = true; };
        _socket->setHandlers(
            {.onData = [seen = _seen](ByteView data) { seen->take(data); }, .onClose = onEnd, .onError = onEnd});
        _socket->connect("127.0.0.1", port, from);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { _socket->destroy(); }

    void write(std::string_view bytes) { _socket->write(asBytes(bytes)); }
    const std::vector<int>& statuses() const { return _seen->statuses; }
    const std::string& received() const { return _seen->received; }
    bool closed() const { return _seen->closed; }

private:
    std::shared_ptr<Seen> _seen;
    Ref<Socket> _socket = make<Socket>();
};

std::string request(std::string_view method, std::string_view target, std::string_view body = {}) {
    return fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", method, target, body.size(), body);
}

class FairServing : public testing::Test {
protected:
    Client& connect(const std::string& from) {
        Client& client = *clients.emplace_back(std::make_unique<Client>(server->port(), from, log));
        Loop::settle();
        return client;
    }

    /// The path and query of a remote call, signed or not, in a session.
    std::string target(const TestPlayer& player, bool isSigned = true) const {
        const std::string stamp = std::to_string(WallClock::nowMs());
        const std::string path = player.gatewayUrl.substr(player.gatewayUrl.find("/amf/"));
        return fmt::format("{}162/sid/{}?sid=0&t={}&h={}", path, player.sessionId, stamp,
                           isSigned ? signStamp(stamp, test::SIGNING_STRING) : "forged");
    }

    static std::string calls(std::string_view method, int count, const Value::List& arguments = {}) {
        RemotingPacket packet;
        for (int call = 1; call <= count; ++call)
            packet.messages.push_back(
                {"MobileService.1.3.1." + std::string(method), fmt::format("/{}", call), Value::listOf(arguments)});
        return std::string(asText(encodeRemoting(packet)));
    }

    test::TestServer server;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(FairServing, AnotherAddressIsServedBetweenTheCallsOfAPipelinedFlood) {
    const TestPlayer ann = server.logIn("ann");
    const TestPlayer bob = server.logIn("bob");
    Client& flooder = connect("127.0.0.1");
    Client& honest = connect("127.0.0.2");
    const std::string many = request("POST", target(ann), calls("getUser", 16));
    flooder.write(many + many + many + many);
    honest.write(request("POST", target(bob), calls("getUser", 1)));
    Loop::settle();

    EXPECT_THAT(flooder.statuses(), ElementsAre(200, 200, 200, 200));
    EXPECT_THAT(honest.statuses(), ElementsAre(200));
    EXPECT_EQ(log->front(), "127.0.0.2 200");
}

TEST_F(FairServing, AnAddressOverItsCapIsRefusedAndNobodyElseIsCut) {
    Client& uploading = connect("127.0.0.3");
    const std::string upload = request("POST", "/api", std::string(30000, 'u'));
    uploading.write(upload.substr(0, 1000));
    for (std::size_t count = 0; count < HttpServer::MAX_CONNECTIONS_PER_ADDRESS; ++count)
        connect("127.0.0.1");
    Client& over = connect("127.0.0.1");
    Client& other = connect("127.0.0.2");
    other.write(request("GET", "/"));
    uploading.write(upload.substr(1000));
    Loop::settle();

    EXPECT_TRUE(over.closed());
    EXPECT_THAT(other.statuses(), ElementsAre(200));
    EXPECT_THAT(uploading.statuses(), ElementsAre(200));
    EXPECT_FALSE(clients.front()->closed());
    EXPECT_FALSE(clients[1]->closed());
}

// All connections open, however the crowd holds them: newcomers from an address of their own come in one after the
// other, each in place of the connection idle or dawdling longest, and a request under way that is younger than an
// idle connection is not cut.
TEST_F(FairServing, AFullGatewayMakesRoomForNewcomersWhateverTheCrowd) {
    const std::size_t addresses = HttpServer::MAX_CONNECTIONS / HttpServer::MAX_CONNECTIONS_PER_ADDRESS;
    const std::string halfHead = "POST /api HTTP/1.1\r\nContent-Le";
    const std::string halfBody = "POST /api HTTP/1.1\r\nContent-Length: 5\r\n\r\nab";
    struct Crowd {
        std::string_view name;
        std::size_t addresses;
        /// What each connection of an address sends, by its place among them.
        std::function<std::string(std::size_t address, std::size_t place)> sends;
    };
    for (const Crowd& crowd : {
             Crowd{"the first address idle, the newest of the others halfway through a body", addresses,
                   [&](std::size_t address, std::size_t place) {
                       return address > 0 && place + 1 == HttpServer::MAX_CONNECTIONS_PER_ADDRESS ? halfBody : "";
                   }},
             Crowd{"every connection halfway through a head", addresses, [&](auto, auto) { return halfHead; }},
             Crowd{"an address for each silent connection", HttpServer::MAX_CONNECTIONS, [](auto, auto) { return ""; }},
         }) {
        clients.clear();
        Loop::settle();
        const std::size_t each = HttpServer::MAX_CONNECTIONS / crowd.addresses;
        for (std::size_t address = 0; address < crowd.addresses; ++address) {
            for (std::size_t place = 0; place < each; ++place)
                connect(fmt::format("127.1.{}.{}", address / 250, address % 250 + 1))
                    .write(crowd.sends(address, place));
        }
        Loop::settle();
        const std::size_t crowded = clients.size();
        for (int newcomer = 2; newcomer <= 4; ++newcomer) {
            Client& client = connect(fmt::format("127.0.0.{}", newcomer));
            client.write(request("GET", "/"));
            Loop::settle();
            EXPECT_THAT(client.statuses(), ElementsAre(200)) << crowd.name << ", newcomer " << newcomer;
        }
        EXPECT_EQ(std::ranges::count_if(clients, &Client::closed), 3) << crowd.name;
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_TRUE(clients[index]->closed()) << crowd.name << ": the oldest go first";
        for (std::size_t index = 0; index < crowded; ++index) {
            if (crowd.sends(index / each, index % each) == halfBody)
                clients[index]->write("cde");
        }
        Loop::settle();
        for (std::size_t index = 0; index < crowded; ++index) {
            if (crowd.sends(index / each, index % each) == halfBody) {
                EXPECT_THAT(clients[index]->statuses(), ElementsAre(200)) << index;
            }
        }
    }
}

// On the loop's clock: a request must come whole at a pace that any honest connection keeps.
TEST_F(FairServing, ARequestArrivesWithinItsDeadlinesOrItsConnectionCloses) {
    const std::string upload = request("POST", "/api", std::string(30000, 'u'));
    const double bodyDeadline = HttpServer::HEAD_SECONDS + 30000 / HttpServer::BODY_BYTES_PER_SECOND;
    struct Pace {
        std::string_view name;
        /// Each piece is written after the time before it.
        std::vector<std::pair<double, std::string>> pieces;
        double thenWait;
        bool answered;
    };
    for (const Pace& pace : {
             Pace{"silent", {}, HttpServer::IDLE_SECONDS + 0.5, false},
             Pace{"a head that dawdles",
                  {{0, "POST /api HTTP/1.1\r\n"}, {1, "Content"}},
                  HttpServer::HEAD_SECONDS,
                  false},
             Pace{"a body that dawdles", {{0, upload.substr(0, 1000)}}, bodyDeadline + 0.5, false},
             Pace{"30 KB over 3 s", {}, 0, true},
         }) {
        Client& client = connect("127.0.0.2");
        std::vector<std::pair<double, std::string>> pieces = pace.pieces;
        if (pace.answered) {
            for (std::size_t at = 0; at < upload.size(); at += 1000)
                pieces.emplace_back(0.1, upload.substr(at, 1000));
        }
        for (const auto& [after, piece] : pieces) {
            Loop::runFor(after);
            client.write(piece);
            Loop::settle();
        }
        Loop::runFor(pace.thenWait);
        EXPECT_EQ(client.closed(), !pace.answered) << pace.name;
        EXPECT_EQ(client.statuses(), pace.answered ? std::vector<int>{200} : std::vector<int>{}) << pace.name;
    }
}

/// The bytes that the process has allocated and not freed.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// The memory that the process holds in the system's pages, freed or not.
std::size_t residentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu %zu", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Requests that each unfold to nearly all that one may, from more holders than the budget has room for, two
// connections each: what waits decoded stays within the budget, every request is answered, and so is an honest caller
// on an address of its own, before the crowd is through. Once the crowd has gone, the server gives its memory back to
// the system.
TEST_F(FairServing, DecodedRequestsWaitingForTheirTurnsStayWithinOneBudget) {
    const TestPlayer ann = server.logIn("ann");
    const TestPlayer bob = server.logIn("bob");
    RemotingPacket packet;
    const Value::List copies(19, Value(std::string(200'000, 'h')));
    for (int call = 1; call <= 16; ++call)
        packet.messages.push_back({"MobileService.1.3.1.getUser", fmt::format("/{}", call),
                                   call == 1 ? Value::list({copies}) : Value::list()});
    const std::string held = request("POST", target(ann), asText(encodeRemoting(packet)));
    const std::size_t holders = DecodedRequests::BUDGET / DecodedRequests::LARGEST + 8;
    std::vector<Client*> crowd;
    for (std::size_t holder = 1; holder <= holders; ++holder) {
        for (int connection = 0; connection < 2; ++connection)
            crowd.push_back(&connect(fmt::format("127.0.1.{}", holder)));
    }
    Client& honest = connect("127.0.0.2");
    const std::size_t before = heapInUse();
    const std::size_t residentBefore = residentBytes();
    for (Client* client : crowd)
        client->write(held);
    honest.write(request("POST", target(bob), calls("getUser", 1)));

    std::size_t most = before;
    const auto answered = [](const Client* client) { return !client->statuses().empty(); };
    for (const double end = WallClock::realUptime() + 60;
         !std::ranges::all_of(crowd, answered) && WallClock::realUptime() < end;) {
        Loop::poll();
        most = std::max(most, heapInUse());
    }

    EXPECT_LT(most - before, DecodedRequests::BUDGET + (std::size_t{32} << 20U));
    for (const Client* client : crowd)
        EXPECT_THAT(client->statuses(), ElementsAre(200));
    EXPECT_THAT(honest.statuses(), ElementsAre(200));
    EXPECT_LT(std::ranges::find(*log, "127.0.0.2 200") - log->begin(), std::ssize(*log) / 2);

#if !defined(__SANITIZE_ADDRESS__)
    clients.clear();
    Loop::settle();
    EXPECT_LT(residentBytes(), residentBefore + (std::size_t{20} << 20U)) << "the crowd's memory is given back";
#else
    (void)residentBefore;
#endif
}

// Slow work waits its turn rather than being refused: every connection of a busy address is answered, and another
// address that comes later is served before the busy one's last.
TEST_F(FairServing, SlowWorkWaitsItsTurnAndAnotherAddressGoesBeforeABusyOne) {
    // Each a new member's first sign-in, so that none is refused for the tries of one member, and each a digest.
    int newcomer = 0;
    const auto signIn = [&] {
        return request("POST", "/social/session",
                       fmt::format(R"({{"name": "Newcomer {}", "password": "secret"}})", ++newcomer));
    };
    int size = 10;
    for (const auto& [kind, answer] : {std::pair("signIn", 200), std::pair("portrait", 200)}) {
        const auto asked = [&, kind = std::string_view(kind)] {
            return kind == "signIn" ? signIn() : request("GET", fmt::format("/social/Zuvo/picture?width={}", ++size));
        };
        std::vector<Client*> flooders;
        for (int count = 0; count < 8; ++count)
            flooders.push_back(&connect("127.0.0.1"));
        Client& honest = connect("127.0.0.2");
        for (Client* flooder : flooders)
            flooder->write(asked());
        honest.write(asked());
        log->clear();
        Loop::settle();

        for (Client* flooder : flooders)
            EXPECT_THAT(flooder->statuses(), ElementsAre(answer)) << kind;
        EXPECT_THAT(honest.statuses(), ElementsAre(answer)) << kind;
        EXPECT_LT(std::ranges::find(*log, fmt::format("127.0.0.2 {}", answer)) - log->begin(), 4) << kind;
    }
}

// A social player's map asks for all its friends' portraits at once, from several games behind one address: each
// arrives.
TEST_F(FairServing, AMapsBurstOfPortraitsFromOneAddressIsAllAnswered) {
    constexpr int GAMES = 3;
    constexpr int FRIENDS = 10;
    // At a size of its own each, so that each is scaled.
    std::vector<Client*> asking;
    for (int count = 0; count < GAMES * FRIENDS; ++count)
        asking.push_back(&connect("127.0.0.1"));
    int side = 100;
    for (Client* client : asking)
        client->write(request("GET", fmt::format("/social/Zuvo/picture?width={0}&height={0}", ++side)));
    Loop::settle();
    for (Client* client : asking)
        EXPECT_THAT(client->statuses(), ElementsAre(200));
}

TEST_F(FairServing, FailedSignInsSlowFurtherTriesFromTheirAddress) {
    const auto signIn = [&](const std::string& from, std::string_view password) {
        Client& client = connect(from);
        client.write(request("POST", "/social/session",
                             encodeJson(Value::record({{"name", "Ann Lee"}, {"password", password}}))));
        Loop::settle();
        return client.statuses().at(0);
    };
    EXPECT_EQ(signIn("127.0.0.2", "right"), 200);
    for (int failure = 0; failure < FailedSignIns::TRIES_AT_ONCE; ++failure)
        EXPECT_EQ(signIn("127.0.0.1", "wrong"), 401);
    EXPECT_EQ(signIn("127.0.0.1", "right"), 429);
    EXPECT_EQ(signIn("127.0.0.2", "right"), 200);
    Loop::runFor(FailedSignIns::SECONDS_PER_TRY + 0.1);
    EXPECT_EQ(signIn("127.0.0.1", "right"), 200);
    EXPECT_EQ(signIn("127.0.0.1", "wrong"), 401);
}

/// A remote call whose one argument is a dense list of `first`, followed by `references` times `reference`.
std::string unfolding(std::string_view first, std::string_view reference, std::size_t references) {
    const auto u29 = [](std::size_t number) {
        std::string bytes;
        for (int shift = 21; shift > 0; shift -= 7) {
            if (number >> static_cast<unsigned>(shift) != 0)
                bytes.push_back(static_cast<char>(0x80U | (number >> static_cast<unsigned>(shift) & 0x7FU)));
        }
        return bytes + static_cast<char>(number & 0x7FU);
    };
    std::string value = "\x09" + u29((references + 1) * 2 + 1) + "\x01" + std::string(first);
    for (std::size_t count = 0; count < references; ++count)
        value += reference;
    const std::string head = std::string("\x00\x03\x00\x00\x00\x01\x00\x1BMobileService.1.3.1.getUser\x00\x02/1", 39);
    const std::uint32_t length = value.size() + 6;
    std::string lengthBytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        lengthBytes.push_back(static_cast<char>(length >> static_cast<unsigned>(shift) & 0xFFU));
    return head + lengthBytes + std::string("\x0A\x00\x00\x00\x01\x11", 6) + value;
}

TEST_F(FairServing, NothingIsDecodedBeforeItsSignatureAndNoBodyUnfoldsFar) {
    const TestPlayer ann = server.logIn("ann");
    std::string integers = "\x09\xBE\x41\x01"; // a list of 4,000 integers
    for (int count = 0; count < 4000; ++count)
        integers += "\x04\x05";
    const std::string listBomb = unfolding(integers, "\x09\x02", 125'000);
    const std::string textBomb =
        unfolding("\x06\x98\xB5\x01" + std::string(200'000, 'x'), std::string("\x06\x00", 2), 165);
    const std::string honest = calls("setData", 1, {Value::record({{"blob", std::string(30000, 'b')}})});
    for (const auto& [body, isSigned, answer] : std::vector<std::tuple<std::string, bool, std::string>>{
             {listBomb, false, "Client.BadSignature"},
             {listBomb, true, "HTTP/1.1 400"},
             {textBomb, true, "HTTP/1.1 400"},
             {honest, true, "/1/onResult"},
         }) {
        Client& client = connect("127.0.0.2");
        client.write(request("POST", target(ann, isSigned), body));
        Loop::settle();
        EXPECT_THAT(client.received(), testing::HasSubstr(answer)) << body.size() << (isSigned ? " signed" : "");
    }
}

} // namespace
} // namespace server
