//@ ApplicationContext

//@ ApplicationGpu Lifecycle EventApplication EventList ModelChallenge ModelData ModelGame ModelInBox ModelNavigation ModelParameters ModelPlayers ModelShop MyUserModel CommunicationManager CustomAMFService

namespace game {

void ApplicationContext::setUp() {
    EventList::map(commandMap());

    const auto user = create<MyUserModel>();
    injector().mapValue<BFWUserModel>(user);
    injector().mapValue<MyUserModel>(user);
    mapSingleton<IRemoteService, CustomAMFService>();
    mapSingleton<CommunicationManager>();
    mapSingleton<ModelData>();
    mapSingleton<ModelGame>();
    mapSingleton<ModelPlayers>();
    mapSingleton<ModelShop>();
    mapSingleton<ModelChallenge>();
    mapSingleton<ModelNavigation>();
    mapSingleton<ModelParameters>();
    mapSingleton<ModelInBox>();
}

void ApplicationContext::startup() {
    eventDispatcher().dispatchEvent(EventApplication::INITIALIZE, _root.lock());
    injector().mapValue(create<Lifecycle>());
}

} // namespace game
