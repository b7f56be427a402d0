/*
 * Draws a card from two sources: _card gives the name, back, values and picture, while _baseCard
 * and _role decide the level. _buildUI makes the images once with starting pictures, and fill then
 * swaps their textures, so refresh can show another card without rebuilding. The rat and the
 * machine share the one _picture.
 */
#include "plugins/application/views/popup/labo/UILaboCard.h"

#include "plugins/application/views/screen/ui/card/SideValues.h"
#include "utils/Toolkit.h"
#include "utils/builder/UIBuilder.h"
#include "utils/buttons/BasicButton.h"
#include "utils/loader/ManagerRats.h"

#include <cmath>

namespace game {
namespace {

// On the design canvas.
constexpr double BOX = 420;
constexpr double RAT_SHARE = 0.66;

} // namespace

UILaboCard::UILaboCard(Ref<Container> container, Ref<Card> card, Ref<Card> baseCard, std::string role,
                       Callback<> onInfos)
    : BasicStUI(std::move(container)), _card(std::move(card)), _baseCard(std::move(baseCard)), _role(std::move(role)),
      _onInfos(std::move(onInfos)) {}

double UILaboCard::boxSize() const {
    return ScaleFactor::resize(BOX);
}

void UILaboCard::_buildUI() {
    _builder = keep(UIBuilder::buildEntry(uiContainer(), LAYOUT));
    _back = addImage(child<Container>("bgCardContainer"), "backCardGreen");
    _picture = addImage(child<Container>("ratCardPreview"), "machine");
    _rarity = addImage(child<Container>("rarityCardContainer"), "cardRarity1");
    for (const auto* name : {"bgCardContainer", "ratCardPreview", "rarityCardContainer"})
        child(name)->setTouchable(false);
    // The lambda reads _onInfos at the click, so setInfosCallback takes effect without a new
    // button.
    _infos = own<BasicButton>(child("InfosCardImg"), callback([](UILaboCard& self) { self._onInfos(); }));
    fill();
}

// Needs the images made by _buildUI. As fill ends with showRat, a machine on display is replaced,
// and showMachine has to be called again if it should stay.
void UILaboCard::refresh(Ref<Card> card, Ref<Card> baseCard, std::string role) {
    _card = std::move(card);
    _baseCard = std::move(baseCard);
    _role = std::move(role);
    fill();
}

void UILaboCard::setInfosCallback(Callback<> onInfos) {
    _onInfos = std::move(onInfos);
}

void UILaboCard::fill() {
    // With nEvol 1 and upgrade() 2, the "Card" role shows level 2 and the other roles show 3, the
    // level that comes next.
    const int level = _baseCard->nEvol + _baseCard->upgrade() - (_role == ROLE_CARD ? 1 : 0);
    setText("lvlCardTxt", GetTrad::getString("CARD_CHARAC_LEVEL") + " " + std::to_string(level) + "/" +
                              std::to_string(_baseCard->maxUpgrade));
    setText("nameCardTxt", GetTrad::getString("CARD" + std::to_string(_card->cid) + "_TITLE", "cards"));
    setText("infosCardTxt", "Infos");

    changeImage(*_back, std::string("backCard") + STRING_ELEMENT.at(static_cast<std::size_t>(_card->element())) +
                            CardColor::GREEN);
    // Divides by the texture's width, which the image's earlier scale does not affect, so repeated
    // fills give the same size.
    _back->setScale(boxSize() / _back->texture()->width());
    for (int side = 0; side < SIDES; ++side)
        setText("powerCard" + std::to_string(side + 1), std::to_string(_card->getValue(side)));
    setText("powerCardTxt", std::to_string(_card->power()));
    changeImage(*_rarity, "cardRarity" + std::to_string(static_cast<int>(std::ceil(_card->rarity * 0.5))));
    showRat();
}

void UILaboCard::showMachine() {
    changeImage(*_picture, "machine");
    // Drops the scale left by the previous picture, since fitRat multiplies whatever it finds.
    _picture->setScale(1);
    // In the rat's room, so that the four values around it stay clear.
    fitRat();
}

void UILaboCard::showRat() {
    ManagerRats::getRat(_card->cid, _picture);
    fitRat();
}

void UILaboCard::fitRat() {
    const double limit = boxSize() * RAT_SHARE;
    // The tighter side decides. In a box of 420 the limit is 277.2, so a 300 by 400 picture gets
    // min(0.924, 0.693) and becomes 207.9 by 277.2. Smaller pictures are enlarged in the same way.
    const double fit = std::min(limit / _picture->width(), limit / _picture->height());
    _picture->setScale(_picture->scaleX() * fit, _picture->scaleY() * fit);
    centerIn(_picture, {0, 0, boxSize(), boxSize()});
}

void UILaboCard::enableInfos() {
    _infos->enable();
}

void UILaboCard::disableInfos() {
    _infos->disable();
}

} // namespace game
