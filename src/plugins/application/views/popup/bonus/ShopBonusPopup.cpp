/*
 * Builds the bonus shop shown before a duel and the popup that presents a bonus. The shop pairs
 * the bonuses with its numbered slots by position and passes on each item's buy and help events.
 * After a purchase, updateBonuses brings the new stock to the items by the same positions. An
 * item's look depends on two things: whether its bonus is available, and whether any stock is
 * left.
 */
#include "plugins/application/views/popup/bonus/ShopBonusPopup.h"

#include "platform/text/TextField.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BasicButton.h"

namespace game {
namespace {

constexpr Color EMPTY_STOCK = 0xFF0000;
constexpr Color LOCKED_TINT = 0x999999;
constexpr double ITEM_PICTURE_SCALE = 0.6;
constexpr double DISCOVERED_GLOW_SCALE = 1.65;

// For a bonus named X and the suffix "_NAME" the key is BONUS_POPUP_UNLOCK_X_NAME.
std::string bonusText(const std::string& name, const char* suffix) {
    return GetTrad::getString("BONUS_POPUP_UNLOCK_" + name + suffix);
}

} // namespace

ShopBonusPopup::ShopBonusPopup(Ref<Container> owner, Ref<Container> dpo, Bonuses bonuses, int)
    : Popup(ID, std::move(owner), std::move(dpo)), _bonuses(std::move(bonuses)) {
    useAtlas("shopBonusPopup");
    setTitle(GetTrad::getString("BONUS_PURCHASE_TITLE"));
}

void ShopBonusPopup::_buildUI() {
    Popup::_buildUI();
    child<TextField>("title2")->setText(GetTrad::getString("BONUS_PURCHASE_DESCRIPTION"));
    addButton("buttonPlay", GetTrad::getString("BONUS_PURCHASE_BUTTON_PLAY"), callback(&Popup::close));
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Ref<Node> slot = child("bonus" + std::to_string(i + 1));
        // Slots are numbered from 1. With two bonuses, bonus1 and bonus2 are filled, the other
        // slots are hidden and their items stay null; bonuses beyond the last slot are not shown.
        if (i >= _bonuses.size()) {
            slot->setVisible(false);
            continue;
        }
        _items[i] = own<ShopBonusItem>(slot, _bonuses[i]);
        _items[i]->addEvent(BUY_BONUS, callback(&ShopBonusPopup::onBuy));
        _items[i]->addEvent(HELP_BONUS, callback(&ShopBonusPopup::onHelp));
    }
    popupReady();
}

void ShopBonusPopup::updateBonuses(const Bonuses& bonuses) {
    // A purchase may be answered after the popup has gone with the screen that showed it.
    if (destroyed())
        return;
    // Matched by position, so the list must keep the order the popup was built with. Locked
    // bonuses and empty slots are skipped.
    for (std::size_t i = 0; i < bonuses.size() && i < _items.size(); ++i)
        if (bonuses[i]->available && _items[i])
            _items[i]->updateStock(bonuses[i]->currentValue);
}

ShopBonusItem::ShopBonusItem(Ref<Node> dpo, Ref<BonusVo> bonus) : BasicStUI(std::move(dpo)), _bonus(std::move(bonus)) {}

void ShopBonusItem::_buildUI() {
    const std::string name = _bonus->name();
    child<TextField>("titleItem")->setText(bonusText(name, "_NAME"));
    const Ref<Image> picture = addCenteredImage(child<Container>("coupBasContainer"), "bonus" + name);
    picture->setScale(ITEM_PICTURE_SCALE);
    picture->setTouchable(false);
    // Must come before showLocked: an empty stock turns the background red, and a locked item then
    // replaces it with grey.
    updateStock(_bonus->currentValue);
    if (_bonus->available)
        showUnlocked();
    else
        showLocked();
    if (!_bonus->available)
        picture->setColor(LOCKED_TINT);
}

void ShopBonusItem::showLocked() {
    // A locked item shows neither stock nor price, only the level that unlocks it.
    for (const char* part : {"bonusItemBg", "buttonBuy", "btnInfoImg", "countTxt", "counterBg"})
        child(part)->setVisible(false);
    changeImage(*child<Image>("bgImg"), "coupsBasGrey");
    child<TextField>("bonusLockedRankTxt")
        ->setText(replaceFirst(GetTrad::getString("DEFAULT_RANK"), "%d", std::to_string(_bonus->level)));
}

void ShopBonusItem::showUnlocked() {
    own<BasicButton>(child("btnInfoImg"), callback(&ShopBonusItem::onHelp));
    const auto buy =
        own<WhiskoraBtn>(child("buttonBuy"), std::to_string(_bonus->price()), callback(&ShopBonusItem::onBuy));
    // Price type 1 gets the first currency's icon, every other type the second's.
    buy->changeIcon(GpuAssets::getTexture(_bonus->typePrice() == 1 ? "credit1" : "credit2"));
    child("bonusLockedRankTxt")->setVisible(false);
    child("bonusLock")->setVisible(false);
}

// Called for the first drawing and after each purchase, so it also has to undo the red: going from
// 0 to 1 restores the text colour and background of an available item.
void ShopBonusItem::updateStock(int stock) {
    const auto count = child<TextField>("countTxt");
    count->setText("x" + std::to_string(stock));
    if (stock == 0) {
        count->setColor(EMPTY_STOCK);
        changeImage(*child<Image>("bgImg"), "coupsBasRed");
    } else if (_bonus->available) {
        count->setColor(0x28101E);
        changeImage(*child<Image>("bgImg"), "coupsBas");
    }
}

DiscoverBonusPopup::DiscoverBonusPopup(Ref<Container> owner, Ref<Container> dpo, std::string bonusName, bool discovered)
    : Popup(ID, std::move(owner), std::move(dpo)), _name(std::move(bonusName)) {
    useAtlas("discoverBonus");
    setTitle(discovered ? GetTrad::getString("BONUS_POPUP_FTU_TITLE") : bonusText(_name, "_NAME"));
}

void DiscoverBonusPopup::_buildUI() {
    Popup::_buildUI();
    // Without a name the popup introduces bonuses in general, with no picture; with one it shows
    // that bonus's own text and image.
    child<TextField>("messageTxt")
        ->setText(_name.empty() ? GetTrad::getString("BONUS_POPUP_FTU_DESCRIPTION") : bonusText(_name, "_FTU"));
    addButton("continueButton", GetTrad::getString("BUTTON_CONTINUE"), callback(&Popup::close));
    child("discoverBonusImg")->setScale(DISCOVERED_GLOW_SCALE);
    if (!_name.empty())
        addCenteredImage(child<Container>("bonusApercuContainer"), "bonus" + _name)->setTouchable(false);
    popupReady();
}

} // namespace game
