// Opening the zones of the campaign, one after the other.
#include "server/gateway/calls/Features.h"

#include <algorithm>

namespace server {
namespace {

/// The last zone sells for this much cheese, less a share for each friend who sponsors it.
constexpr int LAST_ZONE_PRICE = 60;
constexpr int PRICE_OFF_PER_SPONSOR = 20;

int priceOf(int zone, const Account& player) {
    if (zone <= LAST_FREE_ZONE)
        return 0;
    const int sponsors = static_cast<int>(player.mapSponsors.size());
    return std::max(0, LAST_ZONE_PRICE - PRICE_OFF_PER_SPONSOR * sponsors);
}

/// A zone opens once the player's next boss stands in it, that is, once the zone before is beaten.
bool reached(const Call& call, const Account& player, int zone) {
    return zone == player.map + 1 && call.catalogue().campaign.zone(zone) != nullptr &&
           call.catalogue().campaign.zoneOfBoss(player.currentBoss) >= zone;
}

/// Answers the zone now open, or 0. The price is the server's, whatever the game thinks it pays; asking again for a
/// zone already open answers it again and charges nothing.
Value unlockNextMap(Call& call) {
    const int zone = call.integer(0);
    Account& player = call.player();
    if (zone == player.map && zone > 1)
        return zone;
    if (!reached(call, player, zone))
        return 0;
    const int price = priceOf(zone, player);
    if (player.credit2 < price)
        return 0;
    player.credit2 -= price;
    player.map = zone;
    return zone;
}

} // namespace

void addMapCalls(CallTable& table) {
    table.add("unlockNextMap", unlockNextMap);
}

} // namespace server
