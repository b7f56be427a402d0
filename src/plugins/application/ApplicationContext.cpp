/*
 * Prepares the game's commands, user, services and models in `setUp`, then sets the game going in
 * `startup`. Events are bound to commands before anything is mapped, and `startup` relies on those
 * bindings when it dispatches INITIALIZE.
 */
#include "plugins/application/ApplicationContext.h"

#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/Lifecycle.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/EventList.h"
#include "plugins/application/model/ModelBoss.h"
#include "plugins/application/model/ModelChallenge.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/ModelLabo.h"
#include "plugins/application/model/ModelLibrary.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/ModelPushInfos.h"
#include "plugins/application/model/ModelPushes.h"
#include "plugins/application/model/ModelRanking.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/ModelSwaps.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/services/communication/CustomAMFService.h"

namespace game {

void ApplicationContext::setUp() {
    EventList::map(commandMap());

    // One object is mapped under both its base type and its own, so code that asks for either
    // shares the same user and sees the same changes.
    const auto user = create<MyUserModel>();
    injector().mapValue<BFWUserModel>(user);
    injector().mapValue<MyUserModel>(user);
    // The service is mapped under its interface, so those who need it ask for `IRemoteService` and
    // not for the class behind it.
    mapSingleton<IRemoteService, CustomAMFService>();
    mapSingleton<CommunicationManager>();
    mapSingleton<ModelData>();
    mapSingleton<ModelBoss>();
    mapSingleton<ModelGame>();
    mapSingleton<ModelPlayers>();
    mapSingleton<ModelInvits>();
    mapSingleton<ModelRanking>();
    mapSingleton<ModelShop>();
    mapSingleton<ModelPushes>();
    mapSingleton<ModelChallenge>();
    mapSingleton<ModelNavigation>();
    mapSingleton<ModelParameters>();
    mapSingleton<ModelInBox>();
    mapSingleton<ModelPushInfos>();
    mapSingleton<ModelLabo>();
    mapSingleton<ModelLibrary>();
    mapSingleton<ModelSwaps>();
    mapSingleton<ModelTutorial>();
}

void ApplicationContext::startup() {
    // The root owns this context, so the context holds it weakly; a strong reference back would
    // keep both alive. With no root the event carries null, which its commands must expect.
    eventDispatcher().dispatchEvent(EventApplication::INITIALIZE, _root.lock());
    // The `Lifecycle` is made after the INITIALIZE dispatch. The context has no member for it, and
    // the injector is handed the only reference made here.
    injector().mapValue(create<Lifecycle>());
}

} // namespace game
