/*
 * Loads the maps, boss data and textures from binary archives and registers their contents in
 * GpuAssets. Each handler up to the descriptions requests the next archive, and the descriptions
 * handler then requests clips and skeletons together. A loaded archive waits in BinManager under
 * one of the ids below until a handler takes it out. The root made in initialize() stays idle
 * until the skeletons handler starts it.
 */
#include "plugins/application/GpuInitializer.h"

#include "core/GpuAssets.h"
#include "core/StaticAtlas.h"
#include "fw/Consts.h"
#include "fw/tools/system/iOSUtils.h"
#include "platform/data/Archive.h"
#include "platform/device/Device.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "plugins/application/Application.h"
#include "plugins/application/ApplicationGpu.h"
#include "utils/loader/BinManager.h"
#include "utils/ui/InAppLogger.h"

namespace game {
namespace {

constexpr const char* MAPS = "maps_xml";
constexpr const char* TEXTURES = "textures_atf";
constexpr const char* DESCRIPTIONS = "textures_xml";
constexpr const char* CLIPS = "animations_xml";
constexpr const char* SKELETONS = "DGanimations_xml";

std::string texturesUrl(const std::string& definition, const std::string& file) {
    return "textures/" + definition + "/" + file;
}

/// Clips are never drawn above HD.
std::string clipDefinition() {
    // An old iPod gets the SD clips even when the display scale is not SD.
    const bool oldIPod = iOSUtils::isIPod() && iOSUtils::isIPodLowerVersion();
    return DisplayScale::isSD() || oldIPod ? TextureType::SD : TextureType::HD;
}

// Holds the archive in its own Ref before removing the id, so the data lives just as long as the
// handler needs it and does not stay in BinManager.
Ref<const Archive> take(const std::string& id) {
    const Ref<const Archive> archive = BinManager::getInstance().getObject(id);
    BinManager::getInstance().removeObject(id);
    return archive;
}

// The registry key has no extension while the archive entry does: "maps" is read from "maps.xml"
// and registered as "maps".
void registerXml(const Archive& archive, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        GpuAssets::addXML(name, archive.xml(name + ".xml"));
}

} // namespace

void GpuInitializer::initialize() {
    const PixelSize stage = Display::size();
    // Measured before the first request, since the paths of the later archives depend on the
    // texture type and the display scale.
    measure(stage.width, stage.height, Device::current().capabilities().screenHeight);
    _root = Display::stage().addChild(make<ApplicationGpu>());
    loadRequiredArchive("xml/maps_boss.bin", MAPS, callback(&GpuInitializer::onMapsLoaded));
}

void GpuInitializer::tearDown() {
    destroyAndReset(_root);
}

void GpuInitializer::onMapsLoaded() {
    registerXml(*take(MAPS), {"maps", "boss", "bossDisplays"});
    loadRequiredArchive(texturesUrl(textureType, "atlas.bin"), TEXTURES, callback(&GpuInitializer::onTexturesLoaded));
}

// The TEXTURES archive is not taken here. It stays in BinManager until the descriptions arrive,
// because each atlas is registered together with its description.
void GpuInitializer::onTexturesLoaded() {
    loadRequiredArchive(texturesUrl(textureType, "textures_xml.bin"), DESCRIPTIONS,
                        callback(&GpuInitializer::onDescriptionsLoaded));
}

void GpuInitializer::onDescriptionsLoaded() {
    const Ref<const Archive> textures = take(TEXTURES);
    const Ref<const Archive> descriptions = take(DESCRIPTIONS);
    // Each atlas needs two entries of the same name, one from each archive: its XML description
    // and its ATF bytes.
    for (const std::string name : StaticAtlas::ATLAS_LIST) {
        registerXml(*descriptions, {name});
        GpuAssets::addATF(name, textures->bytes(name + ".atf"));
    }
    registerXml(*descriptions,
                {StaticAtlas::ANIM_DEGRAD_VIRUS, StaticAtlas::ANIM_DEGRAD_MECHA, StaticAtlas::ANIM_DEGRAD_RADIOACTIF});

    loadRequiredArchive(texturesUrl(clipDefinition(), "animations_xml.bin"), CLIPS,
                        callback(&GpuInitializer::onClipsLoaded));
    loadRequiredArchive(texturesUrl(textureType, "DGanimations_xml.bin"), SKELETONS,
                        callback(&GpuInitializer::onSkeletonsLoaded));
}

void GpuInitializer::onClipsLoaded() {
    registerXml(*take(CLIPS), {StaticAtlas::ANIM_GAIN, StaticAtlas::ANIM_BOOSTER});
}

void GpuInitializer::onSkeletonsLoaded() {
    const Ref<const Archive> skeletons = take(SKELETONS);
    registerXml(*skeletons, {StaticAtlas::DG_ANIM_BOOSTER});
    // Registered directly, since the key differs from the file name and registerXml() derives one
    // from the other.
    GpuAssets::addXML("skeleton_DGanimBooster", skeletons->xml("DGanimBooster_skeleton.xml"));
    _root->start();
    if (Consts::DEBUG)
        InAppLogger::initialize(Display::stage());
}

} // namespace game
