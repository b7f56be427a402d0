/*
 * Builds the popup that presents a boss and offers the duel. The build fills the texts from the
 * boss record, then lets three helpers add the condition icon, the figure and the reward card, and
 * calls popupReady last. The challenge button sends DUEL and then closes. Every step reads the
 * same boss record, which tearDown destroys, so nothing may use it after that.
 */
#include "plugins/application/views/popup/map/BossInfosPopup.h"

#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/views/screen/ui/card/SideValues.h"
#include "utils/Toolkit.h"
#include "utils/loader/ManagerRats.h"

#include <cmath>
#include <map>

namespace game {
namespace {

constexpr double COMPOSED_SHIFT = 198;
// Runs from -196 to 196, so it is centred on the holder's origin across and hangs down from it.
constexpr Rect FIGURE_CLIP{-196, 0, 392, 416};
constexpr double RAT_SHARE = 0.66;

const std::map<std::string, const char*, std::less<>> CONDITION_ICONS{
    {"RETURN_CARDS", "popupBossCond1"},
    {"DEGRAD_CARDS", "popupCond2"},
    {"SCORE", "popupBossCond3"},
};

Rect resized(const Rect& area) {
    return {ScaleFactor::resize(area.x), ScaleFactor::resize(area.y), ScaleFactor::resize(area.width),
            ScaleFactor::resize(area.height)};
}

} // namespace

BossInfosPopup::BossInfosPopup(Ref<Container> owner, Ref<BossVO> boss)
    : Popup(ID, std::move(owner)), _boss(std::move(boss)) {
    useAtlas(ID);
}

void BossInfosPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(_boss->name);
    setText("titleCards", GetTrad::getString("BOSS_POPUP_FUTURREWARD", "story"));
    setText("bossCondTitle", GetTrad::getString("BOSS_VICTORYCONDITION_TITLE", "story"));
    setText("bossCondTxt", _boss->objectif);
    _btnDuel = addButton("buttonDefis", GetTrad::getString("HOMEPLAYERS_BUTTON_CHALLENGE"),
                         callback(&BossInfosPopup::challenge));
    showObjective();
    showFigure();
    showReward();
    // A lock asked for before the build may have found no close button to disable, so it is
    // applied again here.
    if (_closeLocked)
        desactiveClickForFtu();
    popupReady();
}

void BossInfosPopup::showObjective() {
    // A victory type that is not in the table leaves the image as the layout made it.
    if (const auto icon = CONDITION_ICONS.find(_boss->victoryType); icon != CONDITION_ICONS.end())
        changeImage(*child<Image>("bossCondIconImg"), icon->second);
}

void BossInfosPopup::showFigure() {
    const auto holder = child<Sprite>("bossDisplayContainer");
    if (_boss->display) {
        holder->addChild(_boss->display);
        if (_boss->isMajor == 0) {
            // Cancels the screen's scale factor: a factor of 2 gives a scale of 0.5. Only figures
            // with isMajor at 0 are rescaled and moved left.
            _boss->display->setScale(1 / ScaleFactor::findScaleFactor());
            _boss->display->setX(_boss->display->x() - ScaleFactor::resize(COMPOSED_SHIFT));
        }
    }
    holder->setClipRect(resized(FIGURE_CLIP));
}

void BossInfosPopup::showReward() {
    const Ref<Card>& card = _boss->cardReward;
    if (!card)
        return;
    setText("ratNameTxt", GetTrad::getString("CARD" + std::to_string(card->cid) + "_TITLE", "cards"));
    // With nEvol 2 and upgrade() 3, the level shown is 2 + 3 - 1 = 4.
    setText("lvlTxt",
            GetTrad::getString("CARD_CHARAC_LEVEL") + " " + std::to_string(card->nEvol + card->upgrade() - 1));
    setText("rarityTxt", GetTrad::getString("LAB_ACTIONPOPUP_MAIN_RARITY"));
    // Two rarities share a picture: 1 and 2 give cardRarity1, 3 and 4 give cardRarity2.
    changeImage(*child<Image>("cardRarityImg"),
                "cardRarity" + std::to_string(static_cast<int>(std::ceil(card->rarity * 0.5))));
    const auto cardBackground = child<Sprite>("cardReward.bgCardContainer");
    // The remainder wraps an element past the end of the table instead of reading outside it.
    const std::string element = STRING_ELEMENT[static_cast<std::size_t>(card->element()) % STRING_ELEMENT.size()];
    const auto face = addImage(cardBackground, "backCard" + element + "Pink");
    // Sides count from 0 but the fields from 1, so side 0 goes into powerCard1.
    for (int side = 0; side < SIDES; ++side)
        setText("cardReward.powerCard" + std::to_string(side + 1), std::to_string(card->getValue(side)));
    const auto preview = child<Sprite>("cardReward.ratCardPreview");
    if (const Ref<Image> rat = ManagerRats::getRat(card->cid)) {
        // Scaled before it is centred, because the centre depends on the final size. A face 100
        // wide gives a rat 66 wide.
        scaleToWidth(rat, face->width() * RAT_SHARE);
        preview->addChild(rat);
        centerIn(rat, face->bounds());
    }
}

void BossInfosPopup::challenge() {
    callEvent(DUEL);
    close();
}

void BossInfosPopup::desactiveClickForFtu() {
    _closeLocked = true;
    if (_btnClose)
        _btnClose->setTouchable(false);
    disableClose();
}

void BossInfosPopup::tearDown() {
    destroyAndReset(_boss);
    Popup::tearDown();
}

} // namespace game
