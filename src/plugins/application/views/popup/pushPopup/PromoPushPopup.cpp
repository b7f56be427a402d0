/*
 * Builds the two-for-one offer from a push and a crate. The push's name selects the offer texts,
 * its id marks the tracking events, and the crate supplies the price, the item and the picture.
 * Pressing the button tracks the press and sends the crate with BUY, without closing. trackSuccess
 * is left for the caller to use once the purchase has been answered.
 */
#include "plugins/application/views/popup/pushPopup/PromoPushPopup.h"

#include "fw/tools/insights/TrackerManager.h"
#include "platform/display/Image.h"
#include "plugins/application/model/vo/Push.h"
#include "utils/Toolkit.h"

#include <numbers>

namespace game {
namespace {

constexpr const char* TRAD = "shop";
// The push's id is added to each base: push 4 gives 180024 when built, 180524 when pressed and
// 180724 when answered.
constexpr int EVENT_BUILT = 180020;
constexpr int EVENT_PRESSED = 180520;
constexpr int EVENT_ANSWERED = 180720;
constexpr double PICTURE_STRETCH = 1.5;
constexpr double FIRST_TURN_DEGREES = -3.5;
constexpr double SECOND_TURN_DEGREES = 6.5;
constexpr double SECOND_OFFSET = 0.7;

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view by) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // is not replaced again. The placeholder must not be empty, or it would match without end.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size()))
        text.replace(at, placeholder.size(), by);
    return text;
}

double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

PromoPushPopup::PromoPushPopup(Ref<Container> owner, Ref<Container> dpo, Ref<Push> push, Ref<MobileCrateVo> crate)
    : PushPopup(ID, std::move(owner), std::move(dpo)), _push(std::move(push)), _crate(std::move(crate)) {
    useAtlas(ID);
}

std::string PromoPushPopup::pictureOf(const MobileCrateVo& crate) {
    // Item 3 gives pushBooster3 if the crate holds boosters, pushPack3 if it holds only packs, and
    // push3 if neither. Without an item the number is 1.
    const int number = crate.itemBase ? crate.itemBase->id : 1;
    const char* kind = !crate.boosters.empty() ? "Booster" : !crate.packs.empty() ? "Pack" : "";
    return "push" + std::string(kind) + std::to_string(number);
}

void PromoPushPopup::_buildUI() {
    PushPopup::_buildUI();
    setTitle(GetTrad::getString("PUSH_BOOSTER_B1G1F_TITLE", TRAD));
    addButton("boutonBuy", std::to_string(_crate->getPrice()), callback(&PromoPushPopup::buy));
    setText("promo.foisTxt", "x");
    setText("promo.chiffreTxt", "2");
    buildTexts();
    drawPicture();
    TrackerManager::getInstance().trackInsightsEID(EVENT_BUILT + _push->id);
    popupReady();
}

void PromoPushPopup::buildTexts() {
    const Ref<ShopItemVo>& item = _crate->itemBase;
    // Here the item's type decides, not the crate's lists. Without an item the key is PACK1_TITLE.
    const std::string itemKey = std::string(item && item->type == ShopItemVo::BOOSTER ? "BOOSTER" : "PACK") +
                                std::to_string(item ? item->id : 1) + "_TITLE";
    const std::string itemTitle = GetTrad::getString(itemKey, TRAD);
    const std::string offer = GetTrad::getString("PUSH_BOOSTER_" + _push->name + "_OFFER1", TRAD);
    // Both placeholders take the same title, since the item bought and the free one are alike.
    setText("titreTxt", replaceAll(replaceAll(offer, "%1$@", itemTitle), "%2$@", itemTitle));
    setText("infoTxt", GetTrad::getString("PUSH_BOOSTER_" + _push->name + "_DESCRIPTION", TRAD));
    std::string lines;
    // Each non-empty text becomes a line with a dash, and only the later ones start with a line
    // break. Without an item the description is cleared.
    if (item)
        for (const std::string& line : {item->getDescriptionText(), item->getBestCardsText(), item->getNoDoubleText()})
            if (!line.empty()) // a pack names no best cards
                lines += (lines.empty() ? "- " : "\n- ") + line;
    setText("descriptionTxt", lines);
}

void PromoPushPopup::drawPicture() {
    const Ref<Texture> texture = GpuAssets::getTexture(pictureOf(*_crate));
    // Without its texture the popup is still built, only with no picture.
    if (!texture)
        return;
    const Ref<Container> picto = child<Container>("picto");
    const double width = texture->width();
    const double height = texture->height();
    const double scale = PICTURE_STRETCH;
    const auto place = [&](double x, double degrees) {
        const auto image = picto->addChild(make<Image>(texture));
        // With the pivot in the middle, the image turns and grows about its centre, and x places
        // that centre.
        image->setPivot(width / 2, height / 2);
        image->setScale(scale);
        image->setRotation(radiansOf(degrees));
        image->setX(x);
    };
    // A texture 100 wide puts the centres at -50 and at -50 + 70 = 20. The second image is added
    // later, so it lies over the first.
    place(-width / 2, FIRST_TURN_DEGREES);
    place(-width / 2 + SECOND_OFFSET * width, SECOND_TURN_DEGREES);
}

void PromoPushPopup::buy() {
    TrackerManager::getInstance().trackInsightsEID(EVENT_PRESSED + _push->id);
    callEvent(BUY, _crate);
}

void PromoPushPopup::trackSuccess() {
    TrackerManager::getInstance().trackInsightsEID(EVENT_ANSWERED + _push->id);
}

} // namespace game
