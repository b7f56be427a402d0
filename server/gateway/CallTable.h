// Every remote call by name. Each feature adds its own from one file under calls/.
#pragma once

#include "server/gateway/Call.h"

namespace server {

class CallTable {
public:
    /// Never answers null, which the game takes for a failure: a refusal is false or 0, an empty list is a list.
    using Handler = Value (*)(Call&);
    /// Sets a feature's members of the answer to "getStaticData".
    using StaticData = void (*)(Call&, Value& answer);

    static const CallTable& instance();

    /// A call for players who are logged in.
    void add(std::string_view name, Handler handler);
    /// A call that needs no session.
    void addPublic(std::string_view name, Handler handler);
    void addStaticData(StaticData fill) { _staticData.push_back(fill); }

    bool knows(std::string_view name) const { return _entries.contains(name); }

    /// Throws a `Fault` for an unknown name or a missing session.
    Value run(std::string_view name, Call& call) const;

private:
    struct Entry {
        Handler handler;
        bool needsSession;
    };

    CallTable();
    void insert(std::string_view name, Entry entry);
    static Value getStaticData(Call& call);

    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<StaticData> _staticData;
};

} // namespace server
