/*
 * Loads fonts, texts, atlases and the layout list into process-wide managers, then puts two
 * sprites on the stage for a test to fill. The constructor listens for problems and measures the
 * display before it loads. Reported problems gather in one list until takeProblems empties it, and
 * the destructor expects nothing to be left there.
 */
#include "tests/support/Toolkit.h"

#include "core/StaticAtlas.h"
#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/loaders/XMLManager.h"
#include "platform/data/Archive.h"
#include "platform/display/TouchRouter.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/text/BitmapFont.h"
#include "platform/time/Loop.h"
#include "platform/uikit/Dialog.h"
#include "utils/popup/PopupManager.h"
#include "utils/text/FontsManager.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace utils;

// The id a font is registered under, then its path below glyphes without an extension: feast/Feast
// stands for both glyphes/feast/Feast.png and glyphes/feast/Feast.xml.
constexpr std::pair<const char*, const char*> BITMAP_FONTS[] = {
    {"FeastBmp", "feast/Feast"},
    {"FeastOrange", "feastOrange/feastOrange"},
    {"FeastVert", "feastVert/feastVert"},
    {"FeastGris", "feastGris/feastGris"},
    {"VezeduRavurBmp", "vezeduRavur/VezeduRavur"},
    {"ArialBmp", "arial/Arial"},
};

Bytes contentFile(const std::string& path) {
    return *readFile(Folders::content() / path);
}

Xml contentXml(const std::string& path) {
    return *Xml::parse(asText(contentFile(path)));
}

Archive contentArchive(const std::string& path) {
    return *Archive::read(Folders::content() / path);
}

void loadFonts() {
    for (const char* id : {"Feast", "VezeduRavur", "Arial", "Arialbold"})
        FontsManager::getInstance().addFont(id);
    for (const auto& [id, file] : BITMAP_FONTS) {
        const std::string path = std::string("glyphes/") + file;
        const auto texture = Texture::fromBitmap(Bitmap::decode(contentFile(path + ".png")).value());
        FontsManager::getInstance().addBitmapFont(id, make<BitmapFont>(texture, contentXml(path + ".xml")));
    }
}

void loadTexts() {
    const Archive texts = contentArchive("xml/en/i18n.bin");
    XMLManager::TRAD = texts.xml("strings.xml");
    // A table's name is both its key in TRADS and its file in the archive, so shop is read from
    // shop.xml.
    for (const std::string table : {"shop", "ftu", "story", "cards"})
        XMLManager::TRADS[table] = texts.xml(table + ".xml");
}

void loadAtlases() {
    const std::string folder = "textures/" + DisplayScale::textureType;
    const Archive pictures = contentArchive(folder + "/atlas.bin");
    const Archive descriptions = contentArchive(folder + "/textures_xml.bin");
    for (const std::string name : StaticAtlas::ATLAS_LIST) {
        GpuAssets::addATF(name, pictures.bytes(name + ".atf"));
        GpuAssets::addXML(name, descriptions.xml(name + ".xml"));
    }
    // The loop above registers each atlas under its name; these three are also requested here, and
    // settling the loop lets the requests finish before the constructor goes on.
    for (const char* name : {"navigation", "cards", "popup"})
        GpuAssets::getTextureAtlasAsync(name, {});
    Loop::settle();
}

} // namespace

Toolkit::Toolkit(PixelSize stageSize) {
    // The handler holds the list itself and not the toolkit, so a problem reported after the
    // toolkit has gone still has somewhere to go.
    problems().add([seen = _problems](Problem, const std::string& detail) { seen->push_back(detail); });
    Display::setSize(stageSize);
    DisplayScale::measure(stageSize.width, stageSize.height, stageSize.height);
    loadFonts();
    loadTexts();
    loadAtlases();
    UIBuilder::UI_LIST = contentXml("xml/UIBuilder.xml");
    AudioEngine::createSound("FX/sound_clicLiquid.mp3", "clicLiquid");

    screens = addSprite(Display::stage());
    popups = addSprite(Display::stage());
    PopupManager::getInstance().setEnableFunction(callbackOn(screens, &Node::setTouchable, true));
    PopupManager::getInstance().setDisableFunction(callbackOn(screens, &Node::setTouchable, false));
}

Toolkit::~Toolkit() {
    // The popups go while both layers still stand, and the problems are read last so that those
    // reported during this teardown count too.
    PopupManager::getInstance().removeAllPopup();
    screens->destroy();
    popups->destroy();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

std::vector<std::string> Toolkit::takeProblems() {
    return std::exchange(*_problems, {});
}

void Toolkit::press(AnyNode node) {
    Display::touches().press(node.pointer->stageBounds().center());
}

void Toolkit::release(AnyNode node) {
    Display::touches().release(node.pointer->stageBounds().center());
}

void Toolkit::tap(AnyNode node) {
    Display::touches().tap(node.pointer->stageBounds().center());
}

void Toolkit::closeDialog() {
    // Both assertions leave the function when they fail, so nothing is destroyed unless the
    // overlay's last child is a Dialog.
    ASSERT_FALSE(Display::overlay().children().empty());
    const auto dialog = as<Dialog>(Display::overlay().children().back());
    ASSERT_TRUE(dialog);
    dialog->destroy();
}

} // namespace test
