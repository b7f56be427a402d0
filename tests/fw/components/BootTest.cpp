/*
 * Starts the framework from configuration files written by the tests and checks what it registers,
 * announces and reports, then tests its service table and loaders on their own. A Boot test
 * prepares files and parameters first, because boot puts the canvas on the overlay and runs the
 * loop until it settles. Events sent through the shared module dispatcher end up in told, progress
 * in the preloader, and problems in reported. Missing assets are survivable, whereas a damaged
 * configuration or an unusable service must end the boot before any event is sent.
 */
#include "fw/Consts.h"
#include "fw/components/queuecanvas/BFWComponentQueueCanvas.h"
#include "fw/components/queuecanvas/BFWComponentQueueCanvasContext.h"
#include "fw/components/queuecanvas/ServiceTable.h"
#include "fw/core/events/BFWEvent.h"
#include "fw/core/modules/ApplicationModule.h"
#include "fw/core/services/AMFService.h"
#include "fw/core/services/FakeAMFService.h"
#include "fw/tools/audio/SoundFile.h"
#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/loaders/BFWQueueLoader.h"
#include "fw/tools/loaders/SWFLoader.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/text/GetTrad.h"
#include "platform/display/Bitmap.h"
#include "tests/fw/FrameworkTest.h"

namespace fw {
namespace {

// Records what it is told and does not remove itself when hidden, so a test can see when the
// canvas takes it away.
struct Preloader : BFWAbstractPreloader {
    void update(double value) override { progress.push_back(value); }
    void hide() override { hidden = true; }

    std::vector<double> progress;
    bool hidden = false;
};

// Opens up the context, which the tests need to reach the injector.
struct Canvas : BFWComponentQueueCanvas {
    using BFWComponentQueueCanvas::BFWComponentQueueCanvas;
    using BFWComponentQueueCanvas::context;

    void onInitializeContext() override { context = make<BFWComponentQueueCanvasContext>(this); }
};

struct Module : ApplicationModule {
    struct ModuleContext : ApplicationModuleContext {
        using ApplicationModuleContext::ApplicationModuleContext;
        // Announces the module as ready as soon as its context starts, so no further work holds up
        // the boot.
        void initializeStartup() override { moduleDispatcher().dispatchEvent(BFWEvent::APPLICATION_MODULE_READY); }
    };

    void initializeContext(Container* view, const Ref<Injector>& parentInjector) override {
        _context = make<ModuleContext>(view, parentInjector);
    }
};

class Boot : public FrameworkTest {
protected:
    Boot() {
        Device::install(DeviceProfile::of(DeviceKind::Android));
        // The listeners are added before the canvas exists on the overlay, so no event of the boot
        // is missed.
        for (const auto& type : {BFWApplicationEvent::INITIALIZE, BFWApplicationEvent::READY})
            Context::moduleDispatcher().addEventListener(type,
                                                         [&heard = told, type] { heard.emplace_back(type.name); });
    }

    void boot(const std::string& configuration) {
        write("xml/fw-config.xml", "<fw>" + configuration + "</fw>");
        // No other call begins the boot, so the configuration has to be on disk before the canvas
        // is added.
        Display::overlay().addChild(canvas);
        Loop::settle();
    }

    std::vector<std::string> told;
    Ref<Preloader> preloader = make<Preloader>();
    // Built from the preloader, so it must be declared after it: members are initialised in the
    // order of declaration.
    Ref<Canvas> canvas = make<Canvas>(preloader);
};

TEST_F(Boot, FillsTheRegistriesDespiteMissingFilesThenInitialises) {
    write("xml/app.xml", "<config><nMap>4</nMap></config>");
    write("csv/prices.csv", "1,2");
    write("xml/fr/strings.xml", R"(<r><string name="RAT">rat d'égout</string></r>)");
    write("images/rat.png", asText(Bitmap(3, 2).encodePng()));
    write("images/torn.png", "torn");
    writeSound("sounds/theme.mp3");
    // The locale fr_FR leads to the strings in xml/fr, even though the configuration names "en" as
    // its language.
    canvas->setEmbeddingParameters({{"locale", "fr_FR"}, {"version", "1"}, {"swfVersion", "2"}, {"appId", "163"}});
    boot(R"(
        <services><service type="Remote.AMF-mobile">http://127.0.0.1:1/amf/</service></services>
        <config default="conf"><xml id="conf">app.xml</xml><csv id="prices">prices.csv</csv></config>
        <trad lang="en" default="conf"><xml id="conf">strings.xml</xml></trad>
        <sounds>
          <sound channel="music" id="theme" preloaded="true">theme.mp3</sound>
          <sound channel="fx" id="lost" preloaded="true">lost.mp3</sound>
          <sound channel="fx" preloaded="TRUE">later</sound>
        </sounds>
        <queue>
          <item id="rat" bytes="">images/rat.png</item><item id="lost" bytes="9000">images/lost.png</item>
          <item id="torn">images/torn.png</item><item id="odd">images/rat.PNG</item>
        </queue>)");

    // There are no modules here, so "ready" is not sent. The missing and torn files do not hold
    // back "initialize".
    EXPECT_THAT(told, ElementsAre("initialize"));
    EXPECT_TRUE(std::ranges::is_sorted(preloader->progress));
    // Progress may never fall, and 40 must be passed exactly once even though some items in the
    // queue fail.
    EXPECT_THAT(preloader->progress, testing::Contains(40).Times(1));
    EXPECT_EQ(preloader->progress.size(), 6U);

    EXPECT_EQ(XMLManager::CONFIG.child("nMap").intText(), 4);
    EXPECT_EQ(XMLManager::CONFIGS["prices"].text, "1,2");
    EXPECT_EQ(GetTrad::getString("RAT"), "rat d'égout");
    EXPECT_EQ(AssetsManager::ASSETS["rat"].bitmap->width(), 3);
    // The entries have a missing file, an unreadable one and one whose name ends in capitals. All
    // three stay without a bitmap.
    for (const char* id : {"lost", "torn", "odd"})
        EXPECT_FALSE(AssetsManager::ASSETS[id].bitmap) << id;

    EXPECT_TRUE(AudioEngine::getSound("theme")->isLoaded());
    EXPECT_EQ(AudioEngine::getSound("theme")->channel(), "music");
    // Without an id the sound is registered under its text. Its "TRUE" does not count as "true",
    // so the file is not loaded and its absence is not reported.
    EXPECT_EQ(AudioEngine::getSound("later")->channel(), "fx");
    EXPECT_THAT(reported, Not(Contains(HasSubstr("later"))));

    // The version comes from swfVersion, 2, and not from version, which is 1.
    EXPECT_EQ(Consts::MP3_VERSION, "2");
    EXPECT_EQ(Consts::APP_ID, 163);
    EXPECT_TRUE(as<AMFMobileService>(canvas->context->injector().getInstance<IRemoteService>()));
    EXPECT_THAT(logged.str(), HasSubstr("Info : Connection -> http://127.0.0.1:1/amf/"));
}

TEST_F(Boot, ThePreloaderLeavesHalfASecondAfterTheLastModuleIsReady) {
    // One factory serves both modules, since more/arcade.lib is matched by its file name.
    LibraryMovies::add("arcade.lib", [](const auto&, const auto&) { return make<Module>(); });
    boot(R"(<modules><module id="a">arcade.lib</module><module id="b">more/arcade.lib</module></modules>)");
    EXPECT_THAT(told, testing::UnorderedElementsAre("ready", "initialize"));
    EXPECT_TRUE(preloader->hidden);
    // After 0.4 s the two modules and the hidden preloader are still children of the canvas. At
    // 0.6 s the half second is over and the preloader has been taken off.
    Loop::runFor(0.4);
    EXPECT_EQ(canvas->numChildren(), 3);
    Loop::runFor(0.2);
    EXPECT_FALSE(preloader->parent());
}

TEST_F(Boot, StopsAtADamagedConfiguration) {
    // The wrapper closes fw while the inner tag is still open, so the whole file cannot be parsed.
    boot("<unclosed>");
    EXPECT_THAT(told, IsEmpty());
    EXPECT_THAT(reported, Contains(HasSubstr("Error : onFWConfigError -> ")));
}

TEST_F(Boot, StopsAtASaveServiceWithoutACloud) {
    // A cloud.amf entry follows the save service and does not rescue it; the single report is
    // about the absent cloud.
    boot(R"(<services><service type="save.cloud"/><service type="cloud.amf">http://c/</service></services>)");
    EXPECT_THAT(told, IsEmpty());
    EXPECT_THAT(reported, ElementsAre(HasSubstr("aucun service cloud")));
}

TEST_F(Boot, TheFirstAdapterOfAKindWinsAndAnEmbeddingComesBeforeAll) {
    const Xml services = *Xml::parse(R"(<services><service type="remote.odd">odd</service>
        <service type="remote.fake">first</service><service type="remote.amf">second</service></services>)");
    const auto listed = make<Context>();
    // The unknown remote.odd is passed over, remote.fake is taken, and remote.amf comes too late
    // to replace it or its address.
    mapServices(*listed, services);
    EXPECT_TRUE(as<FakeAMFService>(listed->injector().getInstance<IRemoteService>()));
    EXPECT_EQ(Consts::REMOTE_SERVICE_URL, "first");

    // An address set beforehand takes precedence: the list is then not used for the remote
    // service, the AMF adapter is chosen, and the address stays as it was.
    Consts::REMOTE_SERVICE_URL = "embedded";
    const auto embedded = make<Context>();
    mapServices(*embedded, services);
    EXPECT_TRUE(as<AMFService>(embedded->injector().getInstance<IRemoteService>()));
    EXPECT_EQ(Consts::REMOTE_SERVICE_URL, "embedded");
}

TEST(Consts, OnlyAWebAddressIsTakenAsBaseUrl) {
    EXPECT_TRUE(Consts::setBaseUrl("https://cdn/"));
    EXPECT_FALSE(Consts::setBaseUrl("file:///etc/"));
    EXPECT_FALSE(Consts::setBaseUrl("../"));
    // Refused addresses must leave the last accepted one in place.
    EXPECT_EQ(Consts::BASE_URL, "https://cdn/");
}

using Loaders = FrameworkTest;

TEST_F(Loaders, OneQueueLoadsAtATime) {
    auto& loader = BFWQueueLoader::getInstance();
    bool secondDone = false;
    // The second queue is started from the completion handler of the first, so by then the first
    // must no longer count as running.
    loader.addQueueHandlers("first", [&] { loader.startQueue("second"); });
    loader.addQueueHandlers("second", [&] { secondDone = true; });
    loader.createQueue("first");
    loader.createQueue("second");
    // Neither file exists. A queue still completes when its items fail, and the empty second queue
    // completes too.
    loader.append("first", "lost.xml", "lost", 0);
    loader.append("first", "lost.lib", "movie", 0);
    loader.startQueue("first");
    // These calls are wrong while the first queue runs: starting another, creating a name twice
    // and appending to an unknown queue. None of them may disturb the running one.
    EXPECT_THROW(loader.startQueue("second"), std::logic_error);
    EXPECT_THROW(loader.createQueue("first"), std::logic_error);
    EXPECT_THROW(loader.append("third", "a.xml", "a", 0), std::logic_error);
    Loop::settle();
    EXPECT_TRUE(secondDone);
}

TEST_F(Loaders, MoviesAreVersionedCachedAndStopAtTheFirstFailure) {
    std::vector<std::string> heard;
    for (const char* name : {"a.lib", "b.lib"}) {
        // The factory notes the address it is given, so a movie taken from the cache shows up as a
        // missing "made" entry.
        LibraryMovies::add(name, [&](const std::string& url, const auto&) {
            heard.push_back("made " + url);
            return make<Object>();
        });
    }
    const auto load = [&](std::vector<std::string> urls) {
        // The test keeps no handle on the loader, which is released before the loop settles;
        // loading must go on regardless. The events are handed over and cleared, so a call returns
        // just its own.
        make<SWFLoader>()->loadSWF({.urls = std::move(urls),
                                    .loaderInfo = {{"version", "1"}, {"swfVersion", "2"}},
                                    .onLoaded = [&](const std::string& url) { heard.push_back("loaded " + url); },
                                    .onComplete = [&] { heard.push_back("complete"); },
                                    .onError = [&](const std::string& url) { heard.push_back("failed " + url); }});
        Loop::settle();
        return std::exchange(heard, {});
    };
    // The factory sees the version added, while the callbacks get the address as it was asked for.
    // The failure ends the list, so b.lib is never tried and there is no "complete".
    EXPECT_THAT(load({"a.lib", "http://elsewhere/x.lib", "b.lib"}),
                ElementsAre("made a.lib?version=2", "loaded a.lib", "failed http://elsewhere/x.lib"));
    // The first movie comes from the cache, and an address that already has a version keeps it.
    EXPECT_THAT(load({"a.lib", "b.lib?version=9"}),
                ElementsAre("loaded a.lib", "made b.lib?version=9", "loaded b.lib?version=9", "complete"));
    // An empty list counts as a failure with an empty address, not as complete.
    EXPECT_THAT(load({}), ElementsAre("failed "));
}

} // namespace
} // namespace fw
