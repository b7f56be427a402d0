#pragma once

#include "platform/net/Socket.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

/// A real HTTP listener on loopback that records its requests and answers them as the test says.
class FakeWebServer : public platform::Object {
public:
    struct Request {
        /// The path with its query.
        std::string target;
        std::string head;
        std::string body;
    };

    struct Answer {
        int status = 200;
        std::string body;
    };

    std::string url(const std::string& path = "/") const;

    std::vector<Request> requests;
    std::function<Answer(const Request&)> answer = [](const Request&) { return Answer{}; };

protected:
    void setUp() override;

private:
    struct Client {
        platform::Ref<platform::Socket> socket;
        std::string received;
    };

    void accept(const platform::Ref<platform::Socket>& socket);
    void receive(std::size_t index, platform::ByteView bytes);

    platform::Ref<platform::Listener> _listener;
    std::vector<Client> _clients;
};

} // namespace test
