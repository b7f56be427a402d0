// The kinds of flood that `whiskora-flood` knows: each starts from the flooding address, 127.0.0.1 (or, for one that
// needs many, from 127.0.2.1 and up), runs on threads of its own so that the measuring side's loop never waits for it,
// and stops when asked or after its time.
#pragma once

#include "tools/flood/Honest.h"
#include "tools/flood/ServerProcess.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace flood {

/// "name value" lines, as the tool prints them.
using Figures = std::vector<std::pair<std::string, std::string>>;

/// What a flood is given.
struct Target {
    const ServerProcess& server;
    /// Calls from the flooding address.
    const Gateway& gateway;
    /// The honest player whose calls are timed, and the two honest duellists, each from an address of their own.
    const Player& honest;
    const Player& firstDuellist;
    const Player& secondDuellist;
    std::string signingString;
    int clients = 0;
    /// The longest that the flood may last, whatever happens.
    double seconds = 0;
};

/// A flood under way.
class Flooding {
public:
    virtual ~Flooding() = default;
    /// Stops and tells what it did.
    virtual Figures stop() = 0;
};

struct Kind {
    std::string_view name;
    std::string_view about;
    std::function<std::unique_ptr<Flooding>(const Target&)> start;
};

/// `count` new accounts, made a few from each of the loopback addresses 127.1.0.1 and up, as a stranger with many
/// addresses would make them, since the server makes only a few a day for one address. Their device ids begin with
/// `prefix`.
std::vector<Account> freshAccounts(const Target& target, int count, std::string_view prefix);

const std::vector<Kind>& floodKinds();
const Kind* findFloodKind(std::string_view name);

} // namespace flood
