/*
 * Reads zones and bosses from two XML documents into memory once, in the constructor. After that
 * the lookups only search what was stored. Bosses are kept by id, zones in document order, and a
 * zone's points refer to bosses by id alone, without a check that they exist.
 */
#include "rules/Campaign.h"

#include <algorithm>

namespace rules {
namespace {

using platform::Xml;

Boss readBoss(const Xml& element) {
    const Xml condition = element.child("cond");
    // `major` is read twice because the integer read gives 0 both for "0" and for a missing
    // attribute; the second read, defaulting to 1, tells them apart.
    Boss boss{.id = element.intAttribute("id"),
              .rank = element.intAttribute("rank"),
              .major = element.intAttribute("major"),
              .drawnFromParts = element.numberAttribute("major", 1) == 0,
              .last = element.attribute("last") != "false",
              .condition = {condition.attribute("type"), condition.intAttribute("value")},
              .rewardCard = element.childWith("reward", "type", "card").intAttribute("value"),
              .multiply = element.child("multiply").intText()};
    for (const Xml& card : element.children("card")) {
        boss.cards.push_back(card.intText());
    }
    return boss;
}

Zone readZone(const Xml& element) {
    Zone zone{.id = element.intAttribute("id")};
    for (const Xml& point : element.children("point")) {
        zone.points.push_back({point.intAttribute("id"), point.intAttribute("boss"), point.numberAttribute("x"),
                               point.numberAttribute("y")});
    }
    return zone;
}

} // namespace

bool VictoryCondition::metBy(int captures, int weakenings, int heldCards) const {
    if (type == RETURN_CARDS)
        return captures >= value;
    if (type == DEGRAD_CARDS)
        return weakenings >= value;
    return type != SCORE || heldCards >= value;
}

Campaign::Campaign(const Xml& maps, const Xml& bosses) {
    for (const Xml& element : maps.children("map")) {
        _zones.push_back(readZone(element));
    }
    for (const Xml& element : bosses.children("boss")) {
        // If an id occurs twice, emplace keeps the first boss.
        _bosses.emplace(element.intAttribute("id"), readBoss(element));
    }
}

const Boss* Campaign::boss(int id) const {
    const auto found = _bosses.find(id);
    // Points into the map, so it is valid only as long as the campaign.
    return found == _bosses.end() ? nullptr : &found->second;
}

const Zone* Campaign::zone(int id) const {
    const auto found = std::ranges::find(_zones, id, &Zone::id);
    return found == _zones.end() ? nullptr : &*found;
}

int Campaign::zoneOfBoss(int bossId) const {
    int found = 0;
    // The loop runs to the end, so a later zone overrides an earlier one.
    for (const Zone& zone : _zones) {
        if (std::ranges::count(zone.points, bossId, &ZonePoint::boss) > 0)
            found = zone.id;
    }
    return found;
}

} // namespace rules
