/*
 * Builds the reveal in a new sprite of the owner and ties its Continue and Share events to the
 * caller's handlers before handing it back; -1 stands for no boss.
 */
#include "plugins/application/views/screen/ui/shop/GainCardReveal.h"

#include "plugins/application/views/screen/ui/reward/UIGainCard.h"
#include "utils/ui/Compose.h"

namespace game {

Ref<Object> openGainCard(const Ref<Container>& owner, const Ref<Card>& card, const Ref<Container>& popupContainer,
                         bool topTitle, const GainCardHandlers& handlers) {
    const auto reveal = make<UIGainCard>(addSprite(owner), card, popupContainer, true, -1, topTitle);
    reveal->addEvent(UIGainCard::CONTINUE, handlers.onContinue);
    reveal->addEvent(UIGainCard::SHARE, handlers.onShare);
    return reveal;
}

} // namespace game
