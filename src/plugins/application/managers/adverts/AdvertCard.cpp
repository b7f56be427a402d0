/*
 * Builds the card from the `advertCard` layout, fills in its translated texts and centres it on
 * the stage; a text field missing from the layout is skipped.
 */
#include "plugins/application/managers/adverts/AdvertCard.h"

#include "fw/tools/text/GetTrad.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "utils/builder/UIBuilder.h"
#include "utils/ui/Compose.h"

namespace game {

Ref<Node> drawAdvertCard() {
    const auto card = make<Sprite>();
    const Ref<UIBuilder> layout = UIBuilder::buildEntry(card, "advertCard");
    if (const Ref<TextField> title = layout->getTextField("title")) {
        title->setText(GetTrad::getString("ADVERT_CARD_TITLE"));
        utils::fitTitleBetweenEnds(*title, title->fontSize());
    }
    if (const Ref<TextField> message = layout->getTextField("message"))
        message->setText(GetTrad::getString("ADVERT_CARD_TEXT"));
    // Measured last, once the texts are in. A card 600 wide on a stage of 1000 gets an x of 200.
    card->setPosition(wholeHalf(stageWidth() - card->width()), wholeHalf(stageHeight() - card->height()));
    return card;
}

} // namespace game
