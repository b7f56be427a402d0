#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// One card of the game as the library shows it: the shared definition, and whether the player has ever owned it.
struct LibraryCard {
    LibraryCard() = default;
    LibraryCard(Ref<Card> card, std::string name, bool used, Ref<Card> evolCard = nullptr)
        : card(std::move(card)), name(std::move(name)), used(used), evolCard(std::move(evolCard)) {}

    Ref<Card> card;
    std::string name;
    bool used = false;
    /// The definition that this card evolves into, or null.
    Ref<Card> evolCard;
};

using LibraryCards = std::vector<LibraryCard>;

} // namespace game
