#pragma once

#include "plugins/application/model/vo/LibraryCard.h"
#include "utils/popup/Popup.h"

namespace platform {
class ScrollContainer;
}

namespace game {

/// A card's page of the library. A card that the player has not discovered shows question marks and a dark shape.
class LibraryCardInfosPopup : public Popup {
public:
    static constexpr const char* ID = "infoRatsPopup";

    LibraryCardInfosPopup(Ref<Container> owner, Ref<Container> dpo, LibraryCard card, bool used);

protected:
    void _buildUI() override;

private:
    void fillTexts();
    std::string evolutionText() const;
    void fillDescription();
    void drawDiscovered();
    void drawPicture();

    LibraryCard _card;
    bool _used;
    Ref<ScrollContainer> _scroller;
};

} // namespace game
