#include "plugins/application/ApplicationNav.h"

#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/mediators/ConnectionMediator.h"
#include "plugins/application/views/mediators/HeaderMediator.h"
#include "plugins/application/views/screen/ConnectionScreen.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/tutorial/FTUMediator.h"
#include "plugins/application/views/tutorial/FTUView.h"

namespace game {

ApplicationNav& ApplicationNav::getInstance() {
    static ApplicationNav instance;
    return instance;
}

/// The flag says whether the header goes with the screen.
ApplicationNav::ApplicationNav() : map(make<NavigationMap>()) {
    map->addView<Header, HeaderMediator>(Header::ID);
    map->addView<ConnectionScreen, ConnectionMediator>(Screens::CONNECTION, false);
    map->addView<FTUView, FTUMediator>(FTUView::ID, false);
}

} // namespace game
