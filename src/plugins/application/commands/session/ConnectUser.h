#pragma once

#include "plugins/application/commands/session/SessionCommand.h"

namespace game {

/// The chain from a successful login to a playable map: duel link, static data, header, cards.
class ConnectUser : public SessionCommand {
public:
    void execute(bool notifyUpdate);

private:
    void authenticate();
    void loadStaticData();
    void openMap();
    void loadCards();
    void finish();

    bool _notifyUpdate = true;
};

} // namespace game
