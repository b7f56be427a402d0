/*
 * Shows one screen, two popups and a shop item, one popup with its namespace written out.
 */
#include "Views.h"

namespace fixture {

void show() {
    map->addView<MapScreen, MapMediator>(Screens::MAP);
    popups.addPopup(make<ReachedPopup>(container));
    popups.addPopup(make<fixture::MissedPopup>(container, nullptr));
    shop.add(make<UIShopItem>());
}

} // namespace fixture
