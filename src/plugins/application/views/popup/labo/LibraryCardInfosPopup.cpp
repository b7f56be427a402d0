/*
 * Fills one library page in a single pass of _buildUI: texts, description, side values and icons,
 * then the picture. The _used flag steers these steps: when it is false, the card's values give
 * way to question marks or blanks and its picture to a dark shape, while its name is still shown.
 * _card.card must be set, since the fill and draw methods read it directly, and none of them
 * changes it.
 */
#include "plugins/application/views/popup/labo/LibraryCardInfosPopup.h"

#include "platform/display/Drawing.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/views/screen/ui/card/SideValues.h"
#include "utils/Toolkit.h"
#include "utils/loader/ManagerRats.h"
#include "utils/ui/WhiskoraTheme.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* UNKNOWN = "???";
constexpr double UNDISCOVERED_ALPHA = 0.3;
constexpr double SCROLLER_DELAY = 0.6;

// On the design canvas.
constexpr double PICTURE_WIDTH = 320;
constexpr double FRAME_SIDE = 630;
constexpr double FRAME_LINE = 8;
constexpr Color FRAME_COLOR = 0xD9A036;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for a
// negative char.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Rounds to one decimal, then trims the zeros that std::to_string pads with: 12.34 becomes
// "12.300000" and then "12.3". For 100 the trimming stops at the point, so "100.000000" gives
// "100." and then "100", with its own zeros kept.
std::string numberText(double value) {
    const double rounded = std::round(value * 10) / 10;
    std::string text = std::to_string(rounded);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

LibraryCardInfosPopup::LibraryCardInfosPopup(Ref<Container> owner, Ref<Container> dpo, LibraryCard card, bool used)
    : Popup(ID, std::move(owner), std::move(dpo)), _card(std::move(card)), _used(used) {}

void LibraryCardInfosPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString("LIBRARY_POPUP_TITLE"));
    fillTexts();
    fillDescription();
    if (_used)
        drawDiscovered();
    else
        for (int side = 1; side <= SIDES; ++side)
            setText("power" + std::to_string(side), "");
    drawPicture();
    addButton("continueButton", GetTrad::getString("BUTTON_CONTINUE"), callback(&Popup::close));
    popupReady();
}

void LibraryCardInfosPopup::fillTexts() {
    const Card& card = *_card.card;
    setText("ratNameTxt", GetTrad::getString("CARD" + std::to_string(card.cid) + "_TITLE", "cards"));
    setText("rarityTxt", GetTrad::getString("CARD_CHARAC_RARITY") + (_used ? "" : std::string(" ") + UNKNOWN));
    setText("lvlTxt", _used
                          ? replaceAll(GetTrad::getString("LIBRARY_POPUP_INFO_BASE"), "%d", std::to_string(card.nEvol))
                          : UNKNOWN);
    setText("evolvutionTxt", evolutionText());
    // Puts the number into the translated pattern in place of %d, so 12.34 goes in as " 12.3". For
    // an undiscovered card the number is not even formatted.
    const auto measure = [&](const char* label, const char* value, double number) {
        return GetTrad::getString(label) + " " +
               (_used ? replaceAll(GetTrad::getString(value), "%d", " " + numberText(number)) : UNKNOWN);
    };
    setText("sizeTxt", measure("CARD_CHARAC_SIZE", "CARD_SIZE_LOWVALUE", card.sizeInfo));
    setText("weightTxt", measure("CARD_CHARAC_WEIGHT", "CARD_WEIGHT_LOWVALUE", card.weightInfo));
    setText("genderTxt", GetTrad::getString("CARD_CHARAC_GENUS") + " " +
                             (_used ? GetTrad::getString("CARD_GENUS_" + std::to_string(card.element())) : UNKNOWN));
}

/// The evolution's first level fills the number: that is the level at which the card becomes the other.
std::string LibraryCardInfosPopup::evolutionText() const {
    const Card& card = *_card.card;
    if (!_used)
        return UNKNOWN;
    if (card.evolution == Card::NO_EVOLUTION)
        return GetTrad::getString("LIBRARY_POPUP_INFO_EVO");
    // Without evolCard, the id in card.evolution is enough to look up the name.
    const std::string name = _card.evolCard
                                 ? GetTrad::getString("CARD" + std::to_string(_card.evolCard->cid) + "_TITLE", "cards")
                                 : GetTrad::getString("CARD" + std::to_string(card.evolution) + "_TITLE", "cards");
    // The fallback works the level out from this card: nEvol 1 with a levelCount() of 3 gives 4,
    // the first level past its own.
    const int level = _card.evolCard ? _card.evolCard->nEvol : card.nEvol + card.levelCount();
    return replaceAll(replaceAll(GetTrad::getString("LIBRARY_POPUP_INFO_EVOLEVEL"), "%@", name), "%d",
                      std::to_string(level));
}

void LibraryCardInfosPopup::fillDescription() {
    const auto field = child<TextField>("DescriptionTxt");
    const std::string key = "CARD" + std::to_string(_card.card->cid) + "_DESCRIPTION_LONGUE";
    field->setText(_used ? GetTrad::getString(key, "cards") : GetTrad::getString("LIBRARY_POPUP_UNDISCOVERED"));
    // The field's layout place becomes the scroller's, so it is read before the field is moved to
    // 0, 0 and its height is left to follow the text. A text taller than place.height can then be
    // scrolled.
    const Rect place{field->x(), field->y(), field->width(), field->height()};
    _scroller = addAt(uiContainer(), make<ScrollContainer>(place.width, place.height), place.x, place.y);
    WhiskoraTheme::scrollContainerFactory(*_scroller);
    _scroller->setScrollsHorizontally(false);
    field->removeFromParent();
    field->setPosition(0, 0);
    field->setAutoSize(TextAutoSize::Vertical);
    _scroller->addChild(field);
    _scroller->setVisible(false);
    gpuDelayCall(callback([](LibraryCardInfosPopup& self) { self._scroller->setVisible(true); }), SCROLLER_DELAY);
}

void LibraryCardInfosPopup::drawDiscovered() {
    const Card& card = *_card.card;
    // getValue counts sides from 0 and the layout's names count from 1, so side 0 fills power1.
    for (int side = 0; side < SIDES; ++side)
        setText("power" + std::to_string(side + 1), std::to_string(card.getValue(side)));
    // A neutral card gets no icon. For the others, at() throws if the element lies outside the
    // table.
    if (card.element() != SideCard::NEUTRAL) {
        const std::string icon = lower(STRING_ELEMENT.at(static_cast<std::size_t>(card.element()))) + "Element";
        addCenteredImage(child<Container>("infoRatElementContainer"), icon);
    }
    // Two rarities share a picture, rounding up: 1 and 2 give cardRarity1, and 5 gives 2.5 and so
    // cardRarity3.
    addImage(child<Container>("cardRarityIcon"),
             "cardRarity" + std::to_string(static_cast<int>(std::ceil(card.rarity * 0.5))));
}

void LibraryCardInfosPopup::drawPicture() {
    const double side = ScaleFactor::resize(FRAME_SIDE);
    const double line = ScaleFactor::resize(FRAME_LINE);
    const auto frame = child<Container>("ratCardContour");
    // The four bars lie inside the square: on the design canvas the bottom and right ones start at
    // 630 - 8 = 622.
    addQuad(frame, {0, 0, side, line}, FRAME_COLOR);
    addQuad(frame, {0, side - line, side, line}, FRAME_COLOR);
    addQuad(frame, {0, 0, line, side}, FRAME_COLOR);
    addQuad(frame, {side - line, 0, line, side}, FRAME_COLOR);

    const Ref<Image> rat = ManagerRats::getRat(_card.card->cid);
    const double width = ScaleFactor::resize(PICTURE_WIDTH);
    // width() already includes the current scale, so fit multiplies that scale instead of
    // replacing it. With a target of 320, a picture 200 wide at scale 0.5 gets a fit of 1.6 and
    // ends at scale 0.8. The height takes the same factor, which keeps the proportions.
    const double fit = width / rat->width();
    rat->setScale(rat->scaleX() * fit, rat->scaleY() * fit);
    if (!_used) {
        rat->setColor(BLACK);
        rat->setAlpha(UNDISCOVERED_ALPHA);
    }
    rat->setTouchable(false);
    const auto place = child<Container>("infoRatPreview");
    place->addChild(rat);
    // Centres the picture on the container's origin. This must follow the scaling, because the
    // offsets are halves of the scaled size.
    rat->setPosition(-rat->width() / 2, -rat->height() / 2);
}

} // namespace game
