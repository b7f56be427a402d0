// What an honest player does, timed: gateway calls, and a duel against a boss played to its end, on the platform's
// own loop as the game would.
#pragma once

#include "platform/data/Value.h"
#include "platform/net/Socket.h"
#include "rules/DuelMessages.h"

#include <optional>

namespace flood {

struct Account {
    std::string token;
    std::string sessionId;
};

class Gateway {
public:
    Gateway(std::string url, std::string signingString)
        : _url(std::move(url)), _signingString(std::move(signingString)) {}

    /// A new account for this device id.
    Account logIn(const std::string& deviceId) const;
    /// The seconds that the call took; none when no answer came within `patience`.
    std::optional<double> timeCall(const Account& account, const std::string& name, double patience) const;

private:
    std::optional<platform::Value> call(const Account* account, const std::string& name,
                                        platform::Value::List arguments, double patience) const;

    std::string _url;
    std::string _signingString;
};

/// Two players who log in, ask for a ranked duel together and each play their first card on the first free cell.
/// The seconds from the first room request to the last result; none when they did not come within `patience`.
std::optional<double> timeDuel(int port, const Account& first, const Account& second, double patience);

/// One of them.
class HonestDuel : public platform::Object {
public:
    explicit HonestDuel(int port, std::string token) : _port(port), _token(std::move(token)) {}

    void start();
    /// Since the room request, once the result has come.
    std::optional<double> took() const { return _took; }
    bool ended() const { return _took || _ended; }

protected:
    void setUp() override;
    void tearDown() override;

private:
    template <typename Message>
    void send(const Message& message) {
        _socket->write(rules::encodeMessage(message));
    }
    void onConnect();
    void onData(platform::ByteView bytes);
    void onEnd();
    void react(const rules::Frame& frame);
    void playTurn();

    int _port;
    std::string _token;
    platform::Ref<platform::Socket> _socket;
    rules::FrameReader _frames;
    int _seat = -1;
    std::vector<std::string> _hand;
    std::array<bool, 9> _taken{};
    double _asked = 0;
    std::optional<double> _took;
    bool _ended = false;
};

} // namespace flood
