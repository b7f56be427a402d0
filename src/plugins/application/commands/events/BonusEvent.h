#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/BonusVo.h"

namespace game {

/// Duel bonuses: the catalogue, purchases and gifts, and their use in a duel. A player is named by seat.
struct BonusEvent : BasicEvent {
    static constexpr EventType<> LOAD_BONUS{"BonusEvent.loadBonus"};
    static constexpr EventType<> GET_BONUSES{"getBonuses"};
    static constexpr EventType<Bonuses, Ref<MyUserVo>> SEND_BONUSES{"sendBonuses"};
    /// The bonus and how many.
    static constexpr EventType<Ref<BonusVo>, int> BUY_BONUS{"buyBonus"};
    static constexpr EventType<Bonuses> BONUS_UPDATED{"bonusUpdated"};
    /// "bonus" and the bonus id.
    static constexpr EventType<std::string> SEE_UNLOCK{"seeUnlock"};
    /// Receives the friends who cannot be offered a gift now.
    static constexpr EventType<Callback<Value>> GET_CHEESE_GIFT{"BonusEvent.getCheeseGift"};
    /// Social ids joined by commas.
    static constexpr EventType<std::string> SEND_CHEESE_GIFT{"BonusEvent.sendCheeseGift"};

    /// Starts listening for the duel server's echoes.
    static constexpr EventType<> USE_BONUS{"useBonus"};
    /// The local player and the card's id.
    static constexpr EventType<int, std::string> USE_INJECTION{"useInjection"};
    static constexpr EventType<int> USE_MASK{"useMask"};
    /// The local player and the id of the opponent's card.
    static constexpr EventType<int, std::string> USE_LOCK{"useLock"};
    /// The local player and the cell.
    static constexpr EventType<int, int> USE_TRAP{"useTrap"};

    /// The boosted card and its owner.
    static constexpr EventType<Ref<Card>, int> SEND_INJECTION{"sendInjection"};
    static constexpr EventType<int> SEND_MASK{"sendMask"};
    /// The card's id and its owner.
    static constexpr EventType<std::string, int> SEND_LOCK{"sendLock"};
    /// The cell and the player who set the trap.
    static constexpr EventType<int, int> SEND_TRAP{"sendTrap"};
    static constexpr EventType<int> REMOVE_MASK{"removeMask"};
    /// The card's id and its owner.
    static constexpr EventType<std::string, int> REMOVE_LOCK{"removeLock"};
    /// The trapped card and the player who placed it.
    static constexpr EventType<Ref<Card>, int> ACTIVE_TRAP{"activeTrap"};

    static void map(CommandMap& commandMap);
};

} // namespace game
