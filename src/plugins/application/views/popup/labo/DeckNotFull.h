#pragma once

#include "plugins/application/Prelude.h"
#include "utils/popup/Popup.h"

namespace game {

/// Stops a duel whose deck is not full. The opener's `onClose` takes the player to the laboratory.
class DeckNotFull : public Popup {
public:
    static constexpr const char* ID = "deckNotFullPopup";

    DeckNotFull(Ref<Container> owner, Ref<Container> dpo);

protected:
    /// The base lets the atlas go with the popup.
    void _buildUI() override;
};

} // namespace game
