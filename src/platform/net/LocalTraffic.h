// The account of a TCP connection whose two ends both live in this process. It keeps the loop busy while one end has
// yet to see what the other did: connected, wrote or closed.
#pragma once

#include "platform/time/Loop.h"

#include <memory>
#include <optional>

namespace platform {

class LocalTraffic {
public:
    static void addListener(int port);
    static void removeListener(int port);

    /// The connecting end's share of a new account; null unless a listener of this process has the port.
    static std::shared_ptr<LocalTraffic> connecting(int clientPort, int listenerPort);
    /// The accepting end's share; null when the peer is another process.
    static std::shared_ptr<LocalTraffic> accepted(int clientPort);

    void wrote(std::size_t bytes);
    void read(std::size_t bytes);
    /// The account ends when the other end has noticed and let go of it too.
    void closed();

private:
    void update();

    std::ptrdiff_t _unread = 0;
    bool _accepted = false;
    bool _closed = false;
    std::optional<Loop::Busy> _busy;
};

} // namespace platform
