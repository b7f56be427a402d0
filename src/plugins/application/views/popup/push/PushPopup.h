#pragma once

#include "plugins/application/Prelude.h"
#include "utils/popup/Popup.h"

namespace game {

/// The common base of the popups that the game pushes on its own: the rating prompt and the promotions.
class PushPopup : public Popup {
public:
    PushPopup(const std::string& popupName, Ref<Container> owner, Ref<Container> dpo)
        : Popup(popupName, std::move(owner), std::move(dpo)) {}
};

} // namespace game
