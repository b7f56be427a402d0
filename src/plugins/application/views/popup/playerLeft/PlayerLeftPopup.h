#pragma once

#include "plugins/application/Prelude.h"
#include "utils/popup/Popup.h"

namespace game {

/// Tells the player that the opponent has walked out of the duel.
class PlayerLeftPopup : public Popup {
public:
    static constexpr const char* ID = "playerLeftPopup";

    PlayerLeftPopup(Ref<Container> owner, Ref<Container> dpo, std::string message);

protected:
    void _buildUI() override;

private:
    std::string _message;
};

} // namespace game
