/*
 * Serves canned HTTP answers on the local machine: it gathers a client's bytes until a request is
 * complete, records it, asks answer() for the reply, sends that and closes. setUp() has to run
 * before url(), which needs the listener's port.
 */
#include "tests/support/FakeWebServer.h"

#include "platform/data/Strings.h"

namespace test {

using namespace platform;

namespace {

constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

std::size_t contentLength(const std::string& head) {
    const auto parts = split(head, "Content-Length: ");
    return parts.size() > 1 ? std::stoul(parts[1]) : 0;
}

} // namespace

void FakeWebServer::setUp() {
    // Port 0 lets the system pick a free one.
    _listener = *Listener::open("127.0.0.1", 0, callback(&FakeWebServer::accept));
}

std::string FakeWebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_listener->port()) + path;
}

void FakeWebServer::accept(const Ref<Socket>& socket) {
    // The size before the push is the index the new client will get. An index stays valid when the
    // vector grows and moves its elements, where a pointer would not.
    socket->setHandlers({.onData = callback(&FakeWebServer::receive, _clients.size())});
    _clients.push_back({socket});
}

void FakeWebServer::receive(std::size_t index, ByteView bytes) {
    Client& client = _clients[index];
    client.received += asText(bytes);
    const std::size_t end = client.received.find(END_OF_HEAD);
    if (end == std::string::npos)
        return;
    const std::string head = client.received.substr(0, end);
    const std::string body = client.received.substr(end + END_OF_HEAD.size());
    // A request may come in pieces: with a length of 10 announced and 4 bytes here, it waits for
    // the next call.
    if (body.size() < contentLength(head))
        return;

    requests.push_back({split(head, " ").at(1), head, body});
    const Answer reply = answer(requests.back());
    client.socket->write(asBytes(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                             reply.status, reply.body.size(), reply.body)));
    client.socket->close();
}

} // namespace test
