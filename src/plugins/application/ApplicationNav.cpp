/*
 * Registers the game's views, each under an id with the mediator that goes with it, in one shared
 * navigation map. The constructor does all of it, so whoever gets the instance finds the map
 * complete. A new screen needs its own entry here before it can be reached by its id through this
 * map.
 */
#include "plugins/application/ApplicationNav.h"

#include "platform/ProcessState.h"

#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/mediators/BossDialogMediator.h"
#include "plugins/application/views/mediators/ConnectionMediator.h"
#include "plugins/application/views/mediators/EndGameMediator.h"
#include "plugins/application/views/mediators/GameMediator.h"
#include "plugins/application/views/mediators/HeaderMediator.h"
#include "plugins/application/views/mediators/LaboMediator.h"
#include "plugins/application/views/mediators/MapMediator.h"
#include "plugins/application/views/mediators/MultiplayerMediator.h"
#include "plugins/application/views/mediators/ShopMediator.h"
#include "plugins/application/views/mediators/VersusMediator.h"
#include "plugins/application/views/popup/labo/DeckNotFull.h"
#include "plugins/application/views/screen/BossDialogScreen.h"
#include "plugins/application/views/screen/ConnectionScreen.h"
#include "plugins/application/views/screen/EndGameScreen.h"
#include "plugins/application/views/screen/GameScreen.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/LaboScreen.h"
#include "plugins/application/views/screen/MapScreen.h"
#include "plugins/application/views/screen/MultiplayerScreen.h"
#include "plugins/application/views/screen/ShopScreen.h"
#include "plugins/application/views/screen/VersusScreen.h"
#include "plugins/application/views/tutorial/FTUMediator.h"
#include "plugins/application/views/tutorial/FTUView.h"

namespace game {

ApplicationNav& ApplicationNav::getInstance() {
    // The static is set up on the first call, and later calls return the same instance.
    static platform::ProcessWide<ApplicationNav> instance;
    return *instance;
}

/// The flag says whether the header goes with the screen.
ApplicationNav::ApplicationNav() : map(make<NavigationMap>()) {
    map->addView<Header, HeaderMediator>(Header::ID);
    // Connection, versus, end of game, boss dialog, game and `FTUView` pass false and so stand
    // without the header. The others leave the flag to its default.
    map->addView<ConnectionScreen, ConnectionMediator>(Screens::CONNECTION, false);
    map->addView<MapScreen, MapMediator>(Screens::MAP);
    map->addView<ShopScreen, ShopMediator>(Screens::SHOP);
    map->addView<MultiplayerScreen, MultiplayerMediator>(Screens::MULTIPLAYER);
    map->addView<VersusScreen, VersusMediator>(Screens::VERSUS, false);
    map->addView<EndGameScreen, EndGameMediator>(Screens::END_GAME, false);
    map->addView<BossDialogScreen, BossDialogMediator>(Screens::BOSS_DIALOG, false);
    map->addView<LaboScreen, LaboMediator>(Screens::LABO);

    // A popup is registered with a function that builds it for a given owner, and not with a pair
    // of types, so each call makes a new `DeckNotFull`. The return type is written out because the
    // lambda would otherwise return a `Ref<DeckNotFull>`.
    map->addPopup(DeckNotFull::ID,
                  [](const Ref<Container>& owner) -> Ref<Popup> { return make<DeckNotFull>(owner, nullptr); });
    map->addView<GameScreen, GameMediator>(Screens::GAME, false);
    // This view is registered like a screen, but under its own id and not one from `Screens`.
    map->addView<FTUView, FTUMediator>(FTUView::ID, false);
}

} // namespace game
