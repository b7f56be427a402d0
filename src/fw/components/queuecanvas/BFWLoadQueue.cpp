/*
 * Carries the boot from a parsed configuration to running modules through a chain of callbacks:
 * execute fills and starts the main queue, onQueueComplete declares the sounds, and finish stores
 * the contents, then starts the services and the modules. The Section constants tie both ends
 * together, since the list that queues a file is read again to fetch its content under the same
 * itemName. The lists come from XMLManager::FW_CONFIG, so that must be set before execute runs.
 * Results go into static registries, in an order on which the later steps depend.
 */
#include "fw/components/queuecanvas/BFWLoadQueue.h"

#include "fw/Consts.h"
#include "fw/components/queuecanvas/BootCommands.h"
#include "fw/components/queuecanvas/ServiceTable.h"
#include "fw/core/errors/BFWError.h"
#include "fw/core/events/BFWEvent.h"
#include "fw/core/modules/ApplicationModule.h"
#include "fw/core/services/cloud/ICloudService.h"
#include "fw/tools/audio/Channel.h"
#include "fw/tools/audio/LoadingList.h"
#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/loaders/BFWQueueLoader.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/text/GetText.h"

namespace fw {
namespace {

/// One list of the configuration.
struct Section {
    const char* parent;
    const char* element;

    // Looks the list up at each call, which lets the sections be constants although the
    // configuration arrives at run time.
    Xml root() const { return XMLManager::FW_CONFIG.child(parent); }
    std::vector<Xml> entries() const { return root().children(element); }
};

constexpr Section CONFIG_XMLS{"config", "xml"};
constexpr Section CONFIG_CSVS{"config", "csv"};
constexpr Section TRANSLATIONS{"trad", "xml"};
constexpr Section CATALOGUES{"getText", "mofile"};
constexpr Section MODULES{"modules", "module"};
constexpr Section ITEMS{"queue", "item"};
constexpr Section SOUNDS{"sounds", "sound"};

/// An entry's id need only be unique within its own list.
std::string itemName(const Xml& entry) {
    // An item with the id logo under queue becomes queue/logo. Both append and contentOf take the
    // name from here, so what is queued can be found again.
    return entry.parent().name() + "/" + entry.attribute("id");
}

LoadedContent contentOf(const Xml& entry) {
    return BFWQueueLoader::getInstance().getContent(Consts::MAIN_QUEUE, itemName(entry));
}

void append(const Section& section, const std::string& folder) {
    for (const Xml& entry : section.entries()) {
        BFWQueueLoader::getInstance().append(Consts::MAIN_QUEUE, Consts::BASE_URL + folder + entry.text(),
                                             itemName(entry), entry.numberAttribute("bytes"));
    }
}

void appendFiles() {
    append(CONFIG_XMLS, Consts::XML_PATH);
    append(CONFIG_CSVS, Consts::CSV_PATH);
    // Only these two lists lie in the language folder, so chooseLanguage must have run. With LANG
    // fr, the translation ui.xml is asked for at BASE_URL + XML_PATH + fr/ + ui.xml.
    append(TRANSLATIONS, Consts::XML_PATH + Consts::LANG_FOLDER);
    append(CATALOGUES, Consts::MO_PATH + Consts::LANG_FOLDER);
    append(MODULES, Consts::MODULES_PATH);
    append(ITEMS, "");
}

void declareSound(const Xml& sound, LoadingList& preloaded) {
    const std::string typeName = sound.attribute("type");
    const bool inLibrary = typeName == "library";
    // A missing or unknown type counts as File.
    const SoundType type = inLibrary ? SoundType::Library : typeName == "url" ? SoundType::Url : SoundType::File;
    const std::string id = sound.attribute("id");
    // For a library sound the roles swap: with the id click and the text effects, the filename is
    // click and the library is effects. Otherwise the text is the filename and the library stays
    // empty.
    const std::string filename = inLibrary ? id : sound.text();
    const std::string library = inLibrary ? sound.text() : "";

    if (sound.boolAttribute("preloaded"))
        preloaded.addSound(filename, id, type, library);
    else
        AudioEngine::createSound(filename, id, type, library);
}

void fillChannels() {
    for (const Xml& sound : SOUNDS.entries()) {
        const std::string id = sound.attribute("id");
        // A sound without a channel attribute joins none; one without an id is added under its
        // text.
        if (const std::string channel = sound.attribute("channel"); !channel.empty())
            AudioEngine::createChannel(channel)->addSound(id.empty() ? sound.text() : id);
    }
}

void storeConfigurations() {
    for (const Xml& entry : CONFIG_XMLS.entries())
        XMLManager::CONFIGS[entry.attribute("id")] = {.xml = contentOf(entry).xml};
    for (const Xml& entry : CONFIG_CSVS.entries())
        XMLManager::CONFIGS[entry.attribute("id")] = {.text = contentOf(entry).text};
    // Testing first keeps the lookup from adding an empty entry for an unknown default; CONFIG
    // then keeps the value it had.
    if (const std::string id = CONFIG_XMLS.root().attribute("default"); XMLManager::CONFIGS.contains(id))
        XMLManager::CONFIG = XMLManager::CONFIGS[id].xml;
}

void storeTranslations() {
    for (const Xml& entry : TRANSLATIONS.entries())
        XMLManager::TRADS[entry.attribute("id")] = contentOf(entry).xml;
    if (const std::string id = TRANSLATIONS.root().attribute("default"); XMLManager::TRADS.contains(id))
        XMLManager::TRAD = XMLManager::TRADS[id];
    for (const Xml& entry : CATALOGUES.entries()) {
        if (const Status added = GetText::addCatalogue(contentOf(entry).bytes); !added)
            Log::e("Error : " + entry.text() + " -> " + added.error(), typeid(BFWLoadQueue));
    }
}

void storeAssets() {
    for (const Xml& entry : ITEMS.entries())
        AssetsManager::ASSETS[entry.attribute("id")] = contentOf(entry);
}

} // namespace

void BFWLoadQueue::execute() {
    Log::i("Info : onStart Queue Loading", this);
    chooseLanguage();

    auto& loader = BFWQueueLoader::getInstance();
    loader.createQueue(Consts::MAIN_QUEUE);
    loader.addQueueHandlers(Consts::MAIN_QUEUE, callback(&BFWLoadQueue::onQueueComplete),
                            callback(&BFWLoadQueue::onQueueProgress), callback(&BFWLoadQueue::onQueueError));
    appendFiles();
    // Raised before the queue starts, so that no module of this queue can report itself ready
    // against a total that lacks it. It counts the declared entries.
    BFWModuleReady::total += static_cast<int>(MODULES.entries().size());
    loader.startQueue(Consts::MAIN_QUEUE);
}

void BFWLoadQueue::chooseLanguage() {
    // A locale replaces a LANG set before: fr_FR gives fr. If both are empty, the lang attribute
    // of trad decides, then that of getText.
    if (!Consts::LOCALE.empty())
        Consts::LANG = Consts::LOCALE.substr(0, 2);
    for (const Section& section : {TRANSLATIONS, CATALOGUES}) {
        if (Consts::LANG.empty())
            Consts::LANG = section.root().attribute("lang");
    }

    if (!Consts::LANG.empty()) {
        Consts::LANG_FOLDER = Consts::LANG + "/";
        return;
    }
    Log::d("Attention : vous n'avez pas déclaré de langue par défaut dans le fichier " + Consts::FRAMEWORK_CONFIG_XML +
               ". Les XML de traduction seront chargés depuis le dossier " + Consts::XML_PATH,
           this);
}

void BFWLoadQueue::onQueueProgress(const LoaderEvent& event) {
    // With FULL_PROGRESS at 40, a progress of 0.5 is sent as 20 and 0.99 as 39, as the cast drops
    // the fraction.
    dispatchToModules(BFWLoadingEvent::PROGRESS, static_cast<int>(FULL_PROGRESS * event.target.progress()));
}

void BFWLoadQueue::onQueueError(const LoaderEvent& event) {
    Log::e("Error : onQueueError -> " + event.text, this);
}

void BFWLoadQueue::onQueueComplete() {
    if (SOUNDS.entries().empty()) {
        Log::w("Attention : vous n'avez pas déclaré de fichiers MP3 ou de library SWF dans le fichier " +
                   Consts::FRAMEWORK_CONFIG_XML,
               this);
        return finish();
    }
    // Held in a member because the list is needed beyond this call, until onSoundsLoaded disposes
    // of it. The boot waits for that callback even when no sound is marked preloaded.
    _sounds = AudioEngine::createLoadingList();
    for (const Xml& sound : SOUNDS.entries())
        declareSound(sound, *_sounds);
    _sounds->loadList(callback(&BFWLoadQueue::onSoundsLoaded));
}

void BFWLoadQueue::onSoundsLoaded() {
    _sounds->dispose();
    fillChannels();
    finish();
}

void BFWLoadQueue::finish() {
    Log::i("Info : onFinish Queue Loading", this);
    try {
        // The configurations come first because FakeAMFService looks its answers up in CONFIGS
        // when it is told to connect.
        storeConfigurations();
        mapServices(context(), XMLManager::FW_CONFIG.child("services"));
        startServices();
        // Translations and assets must be in place before startModules, which runs the startup of
        // each module at once.
        storeTranslations();
        storeAssets();
        startModules();
    } catch (const BFWError&) {
        // The error has logged itself. A configuration that asks the impossible ends the boot, not the process.
        return;
    }
    // Sent last, when the modules' contexts have been started. A BFWError, from mapServices or
    // from a module without a context, skips it.
    dispatchToModules(BFWApplicationEvent::INITIALIZE);
}

void BFWLoadQueue::startServices() {
    // The commands that connect inject their service, so an event goes out only for a kind that
    // has an adapter.
    if (context().injector().hasMapping<ICloudService>())
        dispatch(BFWEvent::INITIALIZE_CLOUD_SERVICE);
    if (context().injector().hasMapping<IRemoteService>())
        dispatch(BFWEvent::INITIALIZE_REMOTE_SERVICE);
}

void BFWLoadQueue::startModules() {
    const auto canvas = contextView();
    for (const Xml& entry : MODULES.entries()) {
        // Content whose movie is no ApplicationModule is skipped. The others join the canvas
        // before their context starts, with the boot injector as parent.
        if (const auto module = as<ApplicationModule>(contentOf(entry).movie)) {
            canvas->addChild(module);
            module->initializeModule(canvas.get(), refOf(&context().injector()));
        }
    }
}

} // namespace fw
