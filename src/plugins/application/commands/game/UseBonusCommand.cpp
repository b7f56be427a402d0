/*
 * Sends bonus requests to the duel server and applies them when their echoes come back. The use
 * methods leave ModelGame untouched: beginUse installs the listeners and tracks the use, the
 * request goes out, and the echo handlers later update the model and tell the board.
 */
#include "plugins/application/commands/game/UseBonusCommand.h"

#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/loggers/Log.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/services/communication/CommunicationManager.h"

namespace game {
namespace {

constexpr int EVENT_INJECTION = 170001;
constexpr int EVENT_TRAP = 170002;
constexpr int EVENT_LOCK = 170003;
constexpr int EVENT_MASK = 170004;

} // namespace

void UseBonusCommand::execute() {
    Log::d("UseBonusCommand", this);
    // One listener stands for all four, as they are installed together. Without this test a
    // further use would install them again.
    if (hasListener(SocketEvent::SEND_INJECTION))
        return;
    listen(SocketEvent::SEND_INJECTION, &UseBonusCommand::onInjection);
    listen(SocketEvent::SEND_MASK, &UseBonusCommand::onMask);
    listen(SocketEvent::SEND_LOCK, &UseBonusCommand::onLock);
    listen(SocketEvent::SEND_TRAP, &UseBonusCommand::onTrap);
}

void UseBonusCommand::useInjection(int player, const std::string& idCard) {
    beginUse(EVENT_INJECTION);
    inject<CommunicationManager>().useInjection(player, idCard);
}

void UseBonusCommand::useMask(int player) {
    beginUse(EVENT_MASK);
    inject<CommunicationManager>().useMask(player);
}

void UseBonusCommand::useLock(int player, const std::string& idCard) {
    beginUse(EVENT_LOCK);
    inject<CommunicationManager>().useLock(player, idCard);
}

void UseBonusCommand::useTrap(int player, int cell) {
    beginUse(EVENT_TRAP);
    inject<CommunicationManager>().useTrap(player, cell);
}

void UseBonusCommand::beginUse(int analyticsEvent) {
    // Listeners come first, because the echo may follow as soon as the request is sent.
    execute();
    TrackerManager::getInstance().trackInsightsEID(analyticsEvent);
}

void UseBonusCommand::onInjection(const SendInjectionMessage& echo) {
    Log::d("UseBonusCommand sendInjection", this);
    dispatch(BonusEvent::SEND_INJECTION, inject<ModelGame>().injectCard(echo.idCard, echo.player), echo.player);
}

void UseBonusCommand::onMask(const SendMaskMessage& echo) {
    // Read by GameCommand::liftExpiredBonuses, which takes the mask off again after its time.
    inject<ModelGame>().bonusMask[echo.player] = true;
    dispatch(BonusEvent::SEND_MASK, echo.player);
}

void UseBonusCommand::onLock(const SendLockMessage& echo) {
    // The echo names the player who used the lock, while the lock is stored and announced under
    // the other one.
    const int owner = otherPlayer(echo.player);
    inject<ModelGame>().addLockCard(echo.idCard, owner);
    dispatch(BonusEvent::SEND_LOCK, echo.idCard, owner);
}

void UseBonusCommand::onTrap(const SendTrapMessage& echo) {
    inject<ModelGame>().addTrap(echo.position, echo.player);
    dispatch(BonusEvent::SEND_TRAP, echo.position, echo.player);
}

} // namespace game
