#include "plugins/application/views/screen/ui/shop/GainCardReveal.h"

#include "fw/tools/time/DelayedCall.h"
#include "utils/ui/Compose.h"

#if __has_include("plugins/application/views/screen/ui/reward/UIGainCard.h")
#include "plugins/application/views/screen/ui/reward/UIGainCard.h"
#define WHISKORA_HAS_GAIN_CARD 1
#elif __has_include("plugins/application/views/screen/ui/gain/UIGainCard.h")
#include "plugins/application/views/screen/ui/gain/UIGainCard.h"
#define WHISKORA_HAS_GAIN_CARD 1
#endif

namespace game {

Ref<Object> openGainCard(const Ref<Container>& owner, const Ref<Card>& card, const Ref<Container>& popupContainer,
                         bool topTitle, const GainCardHandlers& handlers) {
#ifdef WHISKORA_HAS_GAIN_CARD
    const auto reveal = make<UIGainCard>(addSprite(owner), card, popupContainer, true, -1, topTitle);
    reveal->addEvent(UIGainCard::CONTINUE, handlers.onContinue);
    reveal->addEvent(UIGainCard::SHARE, handlers.onShare);
    return reveal;
#else
    // Without the reveal the card is credited all the same, and the player goes on at once.
    (void)owner, (void)card, (void)popupContainer, (void)topTitle;
    gpuDelayCall(handlers.onContinue, 0);
    return nullptr;
#endif
}

} // namespace game
