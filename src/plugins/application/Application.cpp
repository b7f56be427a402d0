/*
 * Boots the game in two steps: it picks a language and loads that language's archive of texts,
 * then fills `XMLManager` from it and starts the `GpuInitializer`. A required archive that does
 * not load ends in `failToStart`.
 */
#include "plugins/application/Application.h"

#include "core/DamagedContent.h"
#include "fw/Consts.h"
#include "fw/tools/loaders/XMLManager.h"
#include "platform/data/Archive.h"
#include "platform/device/Device.h"
#include "plugins/application/GpuInitializer.h"
#include "utils/loader/BinManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* TEXTS_ID = "i18n";

} // namespace

std::string Application::chooseLanguage() {
    // A device set to "pt-BR" gives "pt", which is available, while "de-DE" falls back to "en".
    const std::string language = Device::current().capabilities().language.substr(0, 2);
    return std::ranges::count(AVAILABLE_LANGS, language) > 0 ? language : std::string(DEFAULT_LANG);
}

void Application::setUp() {
    // The language must be set first, because the archive's path contains it.
    Consts::LANG = Consts::LANG_FOLDER = chooseLanguage();
    loadRequiredArchive("xml/" + Consts::LANG + "/i18n.bin", TEXTS_ID, callback(&Application::onTextsLoaded));
}

void Application::tearDown() {
    destroyAndReset(_gpuInitializer);
}

void Application::onTextsLoaded() {
    const Ref<const Archive> texts = BinManager::getInstance().getObject(TEXTS_ID);
    XMLManager::TRAD = texts->xml("strings.xml");
    for (const std::string table : {"shop", "ftu", "story", "cards"})
        XMLManager::TRADS[table] = texts->xml(table + ".xml");
    // The tables are filled before the display starts, so what follows can read its texts.
    _gpuInitializer = make<GpuInitializer>();
    _gpuInitializer->initialize();
}

void loadRequiredArchive(const std::string& url, const std::string& id, Callback<> onLoaded) {
    // The address is captured by value, since the failure may come after this function has
    // returned.
    BinManager::getInstance().loadBin(url, id, std::move(onLoaded), [url] { failToStart(url); });
}

void failToStart(const std::string& file) {
    failToGoOn(file);
}

} // namespace game
