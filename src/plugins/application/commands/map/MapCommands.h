// What changes the player's progress on the map: the current boss, and the opening of the next zone.
#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/commands/events/MapEvent.h"

namespace game {

/// Sets the current boss at once, then tells the server; the callback runs once the server has it.
class SetCurrentBossCommand : public AMFCommand {
public:
    void execute(int boss, int mapId, const Callback<>& onDone);
};

/// Opens the player's next zone: pays for it on the device when it is bought, then asks the server. A refusal or a
/// failure gives the price and the zone back. One request at a time: another that comes meanwhile is dropped.
class UnlockNextMap : public AMFCommand {
public:
    /// Whether a request waits for its answer.
    static bool pending() { return _pending; }

    void execute(const UnlockNextMapVO& unlock, const Callback<int>& answer);

private:
    void onResult(const Value& result);
    void onFailed();
    void rollBack();
    void tellHeader();

    static inline bool _pending = false;
    UnlockNextMapVO _unlock;
    Callback<int> _answer;
    int _previousMap = 0;
};

/// Asks the friends whose social ids are joined by commas to sponsor the next zone.
class SendUnlockMapRequest : public AMFCommand {
public:
    void execute(const std::string& socialIds);
};

} // namespace game
