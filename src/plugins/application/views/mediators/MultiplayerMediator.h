#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"

namespace game {

class MultiplayerScreen;

/// Gives the lobby the player's rank, and checks the deck before a duel.
class MultiplayerMediator : public MediatorOf<MultiplayerScreen> {
public:
    static constexpr const char* DECK_NOT_FULL_POPUP = "deckNotFullPopup";

protected:
    void onRegister() override;
    void onRemove() override;

private:
    void onUserInfos(const Ref<MyUserVo>& player, int, const Users&);
    void onViewReady();
    void checkDeck();
    void launchDuel();
    void openDeckNotFull();
    void goToLabo();
};

} // namespace game
