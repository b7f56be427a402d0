/*
 * Runs the start-up as a chain in which each stage waits for the one before. Local settings and
 * layouts come first, then sounds, boss documents, fonts and mediators, all in one go. The card
 * definitions and then the tutorial scripts are requested by event, and each is awaited through a
 * listener that fires once. When both are in, three steps spread over the next frames hide the
 * loading screen, announce the game as ready and resume the account.
 */
#include "plugins/application/commands/startup/CmdApplicationInitialize.h"

#include "core/GpuAssets.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/storage/LocalStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/time/DelayedCall.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/text/BitmapFont.h"
#include "plugins/application/Application.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/SoundsEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/ModelBoss.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/mediators/StageMediator.h"
#include "utils/builder/UIBuilder.h"
#include "utils/text/FontsManager.h"

namespace game {
namespace {

constexpr int EVENT_ACCOUNT_CHOICE = 20020;
constexpr const char* LAYOUTS_FILE = "xml/UIBuilder.xml";

// The asset stem gets "_png" for the picture and "_xml" for the glyph table, so both assets must
// be loaded under these names.
struct BitmapFontSource {
    const char* name;
    const char* assetStem;
};

constexpr BitmapFontSource BITMAP_FONTS[] = {
    {"FeastBmp", "feast"},       {"FeastOrange", "feast_orange"},   {"FeastVert", "feast_vert"},
    {"FeastGris", "feast_gris"}, {"VezeduRavurBmp", "vezeduRavur"}, {"ArialBmp", "arial"},
};

void registerFonts() {
    FontsManager& fonts = FontsManager::getInstance();
    for (const char* name : {"Feast", "VezeduRavur", "Arial", "Arialbold"})
        fonts.addFont(name);
    for (const auto& [name, assetStem] : BITMAP_FONTS) {
        const Ref<const Bitmap> picture = AssetsManager::ASSETS[assetStem + std::string("_png")].bitmap;
        const Xml glyphs = AssetsManager::ASSETS[assetStem + std::string("_xml")].xml;
        // A missing picture is replaced by a 1 by 1 bitmap, so the font name is still registered
        // and no null pointer is followed.
        fonts.addBitmapFont(name, make<BitmapFont>(Texture::fromBitmap(picture ? *picture : Bitmap(1, 1)), glyphs));
    }
}

void announceReady() {
    PublicChannel::getInstance().callEvent(PublicChannel::APP_READY);
}

} // namespace

void CmdApplicationInitialize::execute(const Ref<ApplicationGpu>& root) {
    // Facebook is started on mobile devices only, and before any local data is read.
    if (SystemProperties::isMobileDevice())
        dispatch(FacebookEvent::INITIALIZE);
    // Must precede the test below, which looks at the layouts that this call stores.
    loadLocalData();
    // Every screen is built from these layouts.
    if (!UIBuilder::UI_LIST)
        return failToStart(LAYOUTS_FILE);
    dispatch(SoundsEvent::UPDATE, true);
    // Both documents are handed over before the cards and the tutorial are requested, so later
    // stages find the boss data in place.
    inject<ModelBoss>().setDocuments(GpuAssets::getXML("boss"), GpuAssets::getXML("bossDisplays"));
    registerFonts();
    mapMediators(*root);
    // Listens before asking: if the load finished within the dispatch, a listener added afterwards
    // would miss the event.
    listenOnce(StartUpEvent::CARDS_LOADED, &CmdApplicationInitialize::onCardsLoaded);
    dispatch(StartUpEvent::LOAD_CARDS);
}

void CmdApplicationInitialize::loadLocalData() {
    // Local storage is opened before the parameters are initialized.
    LocalStorage::getInstance().initialize();
    inject<ModelParameters>().initialize();
    UIBuilder::UI_LIST = AssetsManager::ASSETS["uiBuilders"].xml;
}

void CmdApplicationInitialize::mapMediators(ApplicationGpu& root) {
    MediatorMap& mediators = context().mediatorMap();
    // Each screen of the navigation map registers its own mediator, so a new screen needs no
    // change here.
    for (const auto& [name, screen] : ApplicationNav::getInstance().map->views())
        screen.mediator(mediators);
    // The map starts to watch the stage only after the screens have registered.
    mediators.watch(*root.stage());
    mediators.mapView<ApplicationGpu, StageMediator>();
    // The root's mediator is created by a direct call, once its mapping exists.
    mediators.createMediator(root);
}

void CmdApplicationInitialize::onCardsLoaded() {
    // The tutorial is requested only when the cards are there, with the listener again set before
    // the request.
    listenOnce(StartUpEvent::FTU_LOADED, &CmdApplicationInitialize::onTutorialLoaded);
    dispatch(StartUpEvent::LOAD_FTU);
}

void CmdApplicationInitialize::onTutorialLoaded() {
    PublicChannel::getInstance().callEvent(PublicChannel::UPDATE_PRELOADER, 100);
    // Gives the alerts the command's dispatcher before the account is resumed, the first step
    // after loading that may need them.
    Alerts::getInstance().dispatcher = refOf(&eventDispatcher());
    constexpr bool IN_FRAMES = true;
    // The delays count frames, not seconds. The growing numbers keep the order: loading screen
    // away, then the ready signal, then the account.
    delayedCall(1, &hideLoading, IN_FRAMES);
    delayedCall(2, &announceReady, IN_FRAMES);
    delayedCall(3, callback(&CmdApplicationInitialize::chooseAccount), IN_FRAMES);
}

void CmdApplicationInitialize::chooseAccount() {
    TrackerManager::getInstance().trackInsightsEID(EVENT_ACCOUNT_CHOICE);
    dispatch(ConnectionEvent::RESUME_ACCOUNT);
}

} // namespace game
