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
    int id = 0;
};

class Gateway {
public:
    /// `from` is the loopback address that its calls come from, such as "127.0.0.2".
    Gateway(std::string url, std::string signingString, std::string from = "127.0.0.1")
        : _url(std::move(url)), _signingString(std::move(signingString)), _from(std::move(from)) {}

    /// A new account for this device id.
    Account logIn(const std::string& deviceId) const;
    /// The seconds that the call took; none when no answer came within `patience`.
    std::optional<double> timeCall(const Account& account, const std::string& name, double patience) const;
    /// The result; none for a fault, whose record then goes to `fault` if given, or when no answer came in time.
    std::optional<platform::Value> call(const Account* account, const std::string& name,
                                        platform::Value::List arguments, double patience,
                                        platform::Value* fault = nullptr) const;

private:
    std::string _url;
    std::string _signingString;
    std::string _from;
};

/// An account and the loopback address that it plays from.
struct Player {
    Account account;
    std::string from = "127.0.0.1";
};

/// Two players who log in, ask for a ranked duel together and each play their first card on the first free cell.
/// The seconds from the first room request to the last result; none when they did not come within `patience`.
std::optional<double> timeDuel(int port, const Player& first, const Player& second, double patience);

/// One of them.
class HonestDuel : public platform::Object {
public:
    HonestDuel(int port, std::string token, std::string from)
        : _port(port), _token(std::move(token)), _from(std::move(from)) {}

    void start();
    /// Leaves the duel once the board holds so many cards; 0 plays it to its end.
    void leaveAfter(int cards) { _leaveAfterCards = cards; }
    /// Since the room request, once the result has come.
    std::optional<double> took() const { return _took; }
    bool ended() const { return _took || _ended; }
    /// The server answered its login, one way or the other.
    bool answered() const { return _asked > 0 || _refused; }
    bool refused() const { return _refused; }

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
    std::string _from;
    platform::Ref<platform::Socket> _socket;
    rules::FrameReader _frames;
    int _seat = -1;
    std::vector<std::string> _hand;
    std::array<bool, 9> _taken{};
    double _asked = 0;
    std::optional<double> _took;
    bool _ended = false;
    bool _refused = false;
    int _leaveAfterCards = 0;
};

} // namespace flood
