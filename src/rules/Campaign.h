// The solo campaign as "maps.xml" and "boss.xml" describe it: zones, their points, and the bosses fought there.
#pragma once

#include "platform/data/Xml.h"

#include <map>

namespace rules {

/// What a win against a boss takes, besides holding most of the cards.
struct VictoryCondition {
    /// Capture at least `value` cards; one that is lost and taken back counts again.
    static constexpr std::string_view RETURN_CARDS = "RETURN_CARDS";
    /// Weaken the boss's cards at least `value` times, by element or by trap.
    static constexpr std::string_view DEGRAD_CARDS = "DEGRAD_CARDS";
    /// End holding at least `value` of the ten cards.
    static constexpr std::string_view SCORE = "SCORE";

    std::string type;
    int value = 0;

    /// A condition of unknown type asks for nothing.
    bool metBy(int captures, int weakenings, int heldCards) const;
};

struct Boss {
    int id = 0;
    int rank = 0;
    /// 0 when the attribute is absent.
    int major = 0;
    /// Only an explicit `major="0"` composes the boss from parts; any other is drawn from a picture of its own.
    bool drawnFromParts = false;
    /// The last of its zone, unless it says `last="false"`.
    bool last = true;
    VictoryCondition condition;
    /// A card id; 0 for none.
    int rewardCard = 0;
    /// Applied to every card; 0 for none.
    int multiply = 0;
    /// Card ids.
    std::vector<int> cards;
};

struct ZonePoint {
    int id = 0;
    int boss = 0;
    /// From the centre of the zone's picture, in SD pixels.
    double x = 0;
    double y = 0;
};

struct Zone {
    int id = 0;
    std::vector<ZonePoint> points;
};

class Campaign {
public:
    Campaign() = default;
    /// Either document may be absent when only the other is needed.
    Campaign(const platform::Xml& maps, const platform::Xml& bosses);

    /// Null for an unknown id.
    const Boss* boss(int id) const;
    const std::map<int, Boss>& bosses() const { return _bosses; }

    /// Null for an unknown id.
    const Zone* zone(int id) const;
    /// In document order.
    const std::vector<Zone>& zones() const { return _zones; }

    /// The last zone that has a point for the boss; 0 when none has.
    int zoneOfBoss(int bossId) const;

private:
    std::map<int, Boss> _bosses;
    std::vector<Zone> _zones;
};

} // namespace rules
