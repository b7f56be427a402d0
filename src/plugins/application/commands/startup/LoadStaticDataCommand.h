#pragma once

#include "plugins/application/commands/session/SessionCommand.h"

namespace game {

/// Fetches the sale prices, deck limits and shop offers, and tells of a newer version of the game.
class LoadStaticDataCommand : public SessionCommand {
public:
    void execute(const Callback<>& onLoaded);

private:
    void onResult(const Callback<>& onLoaded, const Value& result);
    void onError();
    void readOffers(const Value& result);
};

} // namespace game
