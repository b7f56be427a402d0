/*
 * Follows connections whose two ends both live in this process, and keeps `_busy` set while
 * something is still on its way between them. The connecting end registers under its client port,
 * and the accepting end uses that port to find the same object. Both then count bytes into it.
 */
#include "platform/net/LocalTraffic.h"

#include "platform/NeverDestroyed.h"

#include <map>
#include <set>

namespace platform {
namespace {

struct Registry {
    std::multiset<int> listenerPorts;
    std::map<int, std::weak_ptr<LocalTraffic>> awaitingAcceptByClientPort;
};

Registry& registry() {
    static NeverDestroyed<Registry> instance;
    return *instance;
}

} // namespace

void LocalTraffic::addListener(int port) {
    registry().listenerPorts.insert(port);
}

void LocalTraffic::removeListener(int port) {
    // Removes a single entry, where `erase(port)` would drop every listener counted on that port.
    registry().listenerPorts.extract(port);
}

std::shared_ptr<LocalTraffic> LocalTraffic::connecting(int clientPort, int listenerPort) {
    if (!registry().listenerPorts.contains(listenerPort))
        return nullptr;
    const auto traffic = std::make_shared<LocalTraffic>();
    traffic->update();
    // The registry's reference is weak, so an attempt dropped before it is accepted leaves an
    // entry that no longer locks.
    registry().awaitingAcceptByClientPort[clientPort] = traffic;
    return traffic;
}

std::shared_ptr<LocalTraffic> LocalTraffic::accepted(int clientPort) {
    const auto entry = registry().awaitingAcceptByClientPort.extract(clientPort);
    // Null when the client port is not registered here or its connecting end is already gone.
    const auto traffic = entry ? entry.mapped().lock() : nullptr;
    if (traffic) {
        traffic->_accepted = true;
        traffic->update();
    }
    return traffic;
}

void LocalTraffic::wrote(std::size_t bytes) {
    _unread += static_cast<std::ptrdiff_t>(bytes);
    update();
}

void LocalTraffic::read(std::size_t bytes) {
    _unread -= static_cast<std::ptrdiff_t>(bytes);
    update();
}

void LocalTraffic::closed() {
    _closed = true;
    update();
}

void LocalTraffic::update() {
    // Writing 10 bytes and reading 4 leaves 6, so `_busy` stays; reading the other 6 clears it.
    // Once closed, it stays set for as long as the object lives.
    if (_accepted && !_closed && _unread == 0) {
        _busy.reset();
    } else if (!_busy) {
        _busy.emplace();
    }
}

} // namespace platform
