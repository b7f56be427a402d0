#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/commands/events/SocketEvent.h"

namespace game {

/// Asks the duel server for a bonus. A bonus acts only when the server echoes it, for both players alike; the first
/// command of the run stays to hear those echoes.
class UseBonusCommand : public SimpleCommand {
public:
    void execute();
    void useInjection(int player, const std::string& idCard);
    void useMask(int player);
    void useLock(int player, const std::string& idCard);
    void useTrap(int player, int cell);

private:
    void beginUse(int analyticsEvent);
    void onInjection(const SendInjectionMessage& echo);
    void onMask(const SendMaskMessage& echo);
    void onLock(const SendLockMessage& echo);
    void onTrap(const SendTrapMessage& echo);
};

} // namespace game
