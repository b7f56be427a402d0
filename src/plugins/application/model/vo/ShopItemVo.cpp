/*
 * Builds shop items from catalogue records and words the texts that describe them. The two readers
 * fill different sources: a booster gets its numbers per rarity class and then the cards that
 * match its class and element, while a pack gets a list of ids and looks each one up. rarity()
 * works from whichever source the item's type uses, and the text getters choose their wording from
 * the type, the rarity and the count.
 */
#include "plugins/application/model/vo/ShopItemVo.h"

#include "fw/tools/text/GetTrad.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"
#include "rules/CardDefinitions.h"

#include <algorithm>

namespace game {
namespace {

constexpr int MAX_PACK_CARDS = 12;

std::string shopText(std::string_view key) {
    return GetTrad::getString(key, "shop");
}

std::string withNumber(std::string_view key, int number) {
    return replaceFirst(shopText(key), "%d", std::to_string(number));
}

// The number fills the text and also picks the wording: 0 and 1 pass true to replaceStr, 2 and
// above pass false.
std::string countedText(std::string_view key, int number) {
    return UtilsString::replaceStr(withNumber(key, number), number <= 1);
}

} // namespace

// A member that gives 0 or less is skipped without ending the search, so the values 5, 0, 7 with a
// count of 3 give {5, 7}. Order and duplicates are kept.
std::vector<int> numberedIds(const Value& record, const std::string& prefix, int count) {
    std::vector<int> ids;
    for (int number = 1; number <= count; ++number)
        if (const int id = record[prefix + std::to_string(number)].toInt(); id > 0)
            ids.push_back(id);
    return ids;
}

ShopItemVo::ShopItemVo(int id, int credit1, int credit2, int type, int element, int count)
    : id(id), credit1(credit1), credit2(credit2), type(type), element(element), count(count) {}

Ref<ShopItemVo> ShopItemVo::readBooster(const Value& record, const CardDefinitions& definitions) {
    const auto booster = make<ShopItemVo>(record["iid"].toInt(), record["credit_1"].toInt(), record["credit_2"].toInt(),
                                          BOOSTER, record["type"].toInt(), record["count"].toInt());
    for (int i = 0; i < RARITY_CLASSES; ++i) {
        booster->cardsNumber[i] = record["cr" + std::to_string(i + 1)].toInt();
        booster->supportNumber[i] = record["er" + std::to_string(i + 1)].toInt();
    }
    // rarity() reads cardsNumber, so this has to follow the loop; before it the class would still
    // be 0.
    booster->cards = definitions.ofClass(booster->rarity(), booster->element);
    return booster;
}

Ref<ShopItemVo> ShopItemVo::readPack(const Value& record, const CardDefinitions& definitions) {
    const auto pack =
        make<ShopItemVo>(record["iid"].toInt(), record["credit_1"].toInt(), record["credit_2"].toInt(), PACK);
    pack->listCards = numberedIds(record, "c", MAX_PACK_CARDS);
    // An id without a definition stays in listCards but adds nothing to cards, so the two may
    // differ in length and must not be matched by index.
    for (const int cid : pack->listCards)
        if (const Ref<Card> card = definitions.find(cid))
            pack->cards.push_back(card);
    return pack;
}

int ShopItemVo::rarity() const {
    // The minimum of an empty range is undefined, hence the test for a pack without known cards.
    if (type == PACK)
        return cards.empty() ? 0 : std::ranges::min(cards, {}, &Card::rarityClass)->rarityClass();
    // The first class with a number other than 0 counts: {0, 0, 2, 1, 0} stops at index 2 and
    // gives class 3.
    const auto first = std::ranges::find_if(cardsNumber, [](int number) { return number != 0; });
    return first == cardsNumber.end() ? 0 : static_cast<int>(first - cardsNumber.begin()) + 1;
}

std::string ShopItemVo::getDescriptionText() const {
    return type == PACK ? shopText("SHOP_TRIO_CONTENT_DESCRIPTION")
                        : countedText("BOOSTER_DESCRIPTION_NUMBERRATS", count);
}

std::string ShopItemVo::getNoDoubleText() const {
    return count > 1 ? shopText("BOOSTER_DESCRIPTION_NODOUBLES") : "";
}

std::string ShopItemVo::getBestCardsText() const {
    if (type == PACK)
        return "";
    // The highest class has a text of its own, which does not go through the choice of wording by
    // number.
    return rarity() == RARITY_CLASSES ? withNumber("BOOSTER_DESCRIPTION_BESTCARDS_GOLD", rarity())
                                      : countedText("BOOSTER_DESCRIPTION_BESTCARDS", rarity());
}

} // namespace game
