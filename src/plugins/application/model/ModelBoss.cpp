/*
 * Assembles a boss from its rules in `Campaign`, its look in the display document, its texts in
 * the "story" translations and its cards in the catalogue. `setDocuments` has to run first, since
 * `dataOf` and `lookOf` read what it stores. For pictures, `drawnFromParts` chooses between
 * composing the boss from its look and using a picture found by name.
 */
#include "plugins/application/model/ModelBoss.h"

#include "core/GpuAssets.h"
#include "fw/tools/text/GetTrad.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/views/screen/ui/boss/BossDrawing.h"

namespace game {
namespace {

constexpr int CARDS_IN_DUEL = 10;

/// Zuvo closes the first zone under his own picture.
constexpr int ZUVO_BOSS = 4;
constexpr int ZUVO_ZONE = 1;

std::string storyText(const std::string& key) {
    // A missing text becomes an empty string, so callers need no check of their own.
    return GetTrad::findString(key, "story").value_or("");
}

std::string describe(const VictoryCondition& condition) {
    const std::string value = std::to_string(condition.value);
    std::string text = storyText("BOSS_VICTORYCONDITION_" + condition.type + "_DESCRIPTION");
    // Texts use either plain or numbered placeholders, and each kind is filled once. With a
    // condition value of 7, "%d" and "%1$d" become 7 and "%2$d" becomes 3, the rest of the 10
    // cards.
    text = replaceFirst(text, "%d", value);
    text = replaceFirst(text, "%1$d", value);
    return replaceFirst(text, "%2$d", std::to_string(CARDS_IN_DUEL - condition.value));
}

std::string pictureOf(int bossId, bool isZuvo) {
    return isZuvo ? "zuvo" : "boss_" + std::to_string(bossId);
}

} // namespace

void ModelBoss::setDocuments(const Xml& bossInfosXML, const Xml& bossDisplayXML) {
    // The maps document is left empty here, so this campaign serves for bosses but not for zones;
    // `getBossPortrait` builds its own from "maps".
    _campaign = Campaign({}, bossInfosXML);
    _bossDisplayXML = bossDisplayXML;
}

Ref<BossVO> ModelBoss::getBossInfos(int bossId, bool withDisplay, bool withPortrait) const {
    const Boss& data = dataOf(bossId);
    const std::string key = "BOSS" + std::to_string(bossId);
    const auto boss = make<BossVO>();
    boss->id = bossId;
    if (withDisplay)
        boss->display = getBossDisplay(bossId);
    if (withPortrait)
        boss->portrait = getBossPortrait(bossId);
    boss->name = storyText(key + "_NAME");
    boss->description = storyText(key + "_DESCRIPTION");
    boss->objectif = describe(data.condition);
    boss->victoryType = data.condition.type;
    boss->rank = data.rank;
    boss->isMajor = data.major;
    boss->gender = lookOf(bossId).attribute("gender");
    boss->cardReward = inject<ModelData>().cards.find(data.rewardCard);
    boss->cartes = cardsOf(data);
    return boss;
}

Ref<Container> ModelBoss::getBossDisplay(int bossId) const {
    if (dataOf(bossId).drawnFromParts)
        return BossDrawing::compose(lookOf(bossId));
    return BossDrawing::major(pictureOf(bossId, bossId == ZUVO_BOSS));
}

Ref<Texture> ModelBoss::getBossPortrait(int bossId) const {
    if (dataOf(bossId).drawnFromParts)
        return BossDrawing::composedPortrait(lookOf(bossId));
    // Here the zone decides, not the id: a boss of zone 1 that is not drawn from parts gets the
    // "zuvo" portrait, while `getBossDisplay` uses that picture for boss 4 alone.
    const bool isZuvo = Campaign(GpuAssets::getXML("maps"), {}).zoneOfBoss(bossId) == ZUVO_ZONE;
    return BossDrawing::majorPortrait(pictureOf(bossId, isZuvo));
}

BossRewardVO ModelBoss::getBossReward(int bossId) const {
    return {.id = bossId, .card = catalogueCard(dataOf(bossId).rewardCard)};
}

const Boss& ModelBoss::dataOf(int bossId) const {
    // Static, so the returned reference stays valid. For a known boss the reference comes from
    // `_campaign`, so do not keep it across a call to `setDocuments`.
    static const Boss UNKNOWN;
    const Boss* boss = _campaign.boss(bossId);
    return boss ? *boss : UNKNOWN;
}

Xml ModelBoss::lookOf(int bossId) const {
    return _bossDisplayXML.childWith("boss", "id", std::to_string(bossId));
}

Ref<Card> ModelBoss::catalogueCard(int cid) const {
    Ref<Card> found;
    // The callback writes to a local variable by reference, so the listener has to answer before
    // `dispatch` returns. Without an answer the result is null.
    dispatch(CardEvent::GET_CARD, cid, [&found](const Ref<Card>& card) { found = card; });
    return found;
}

Cards ModelBoss::cardsOf(const Boss& boss) const {
    Cards cards;
    for (const int cid : boss.cards) {
        if (const Ref<Card> definition = catalogueCard(cid)) {
            // The card is cloned so that the boss's multiplier does not touch the catalogue's own
            // card. Ids without a definition are skipped, so the deck can be shorter than the
            // boss's list.
            cards.push_back(definition->clone());
            cards.back()->setMultiply(boss.multiply);
        }
    }
    return cards;
}

} // namespace game
