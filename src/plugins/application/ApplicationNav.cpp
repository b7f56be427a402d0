//@ ApplicationNav

//@ Screens ConnectionMediator HeaderMediator ConnectionScreen Header

namespace game {

ApplicationNav& ApplicationNav::getInstance() {
    static ApplicationNav instance;
    return instance;
}

/// The flag says whether the header goes with the screen.
ApplicationNav::ApplicationNav() : map(make<NavigationMap>()) {
    map->addView<Header, HeaderMediator>(Header::ID);
    map->addView<ConnectionScreen, ConnectionMediator>(Screens::CONNECTION, false);
}

} // namespace game
