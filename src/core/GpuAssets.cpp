/*
 * Keeps built atlases in an `AssetManager` and their raw sources in a map beside it, all reached
 * through one process-wide `Registry`. A request is answered from the store if it can be;
 * otherwise it joins the build of that name, and the first to join starts the upload or the
 * loading of the file. Each build ends in `finishBuild` or `failBuild`, which take it out of the
 * registry before they call anyone back. Leases are counted by name and put off the removal of an
 * atlas.
 */
#include "core/GpuAssets.h"

#include "fw/tools/system/ScaleFactor.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/ProcessState.h"
#include "platform/Report.h"
#include "platform/display/AssetManager.h"
#include "utils/loader/AtfLoader.h"
#include "utils/loader/PngLoader.h"

#include <algorithm>
#include <map>

namespace core {
namespace {

using AtlasCallback = GpuAssets::AtlasCallback;

struct Waiter {
    AtlasCallback async;
    Callback<> onFailure;
    /// It asked for the atlas without wanting to hear of it.
    bool isSilent;

    // A callback whose owner is gone tests false, just like one that was never given; `isSilent`,
    // noted on joining, tells them apart.
    bool stillWantsIt() const { return isSilent || static_cast<bool>(async); }
};

/// An atlas on its way.
struct Build {
    std::vector<Waiter> waiters;
    bool useClipData = false;
    // Holds the loader until the build ends; null when the source was already registered.
    Ref<Object> loader;
};

// Exists for a name only while at least one lease on it does.
struct Leases {
    int count = 0;
    bool removeAtEnd = false;
};

struct Registry {
    Ref<AssetManager> store;
    // The key's prefix fixes which alternative is stored, so one name can have bytes, XML and a
    // bitmap side by side.
    std::map<std::string, std::variant<Ref<const Bytes>, Xml, Ref<const Bitmap>>> sources;
    std::map<std::string, Build> builds;
    std::map<std::string, Leases> leases;
};

Registry& registry() {
    static platform::ProcessWide<Registry> instance;
    return *instance;
}

std::string keyOf(const char* prefix, const std::string& name) {
    return std::string(prefix) + "_" + name;
}

template <class Source>
Source findSource(const char* prefix, const std::string& name) {
    // `prefix` and `Source` must belong together, as `std::get` throws for another alternative. A
    // missing entry gives a null reference or the absent element.
    const auto found = registry().sources.find(keyOf(prefix, name));
    return found == registry().sources.end() ? Source() : std::get<Source>(found->second);
}

// With the definition "hd", the sub-path "animations" and a device path on a desktop, "hero.atf"
// becomes "textures/desktop/hd/animations/hero.atf".
std::string pathOf(const std::string& fileName, const AtlasOptions& options) {
    std::string path = options.rootPath + "/";
    if (options.useDevicePath)
        path += (SystemProperties::isDesktopDevice() ? "desktop" : SystemProperties::operatingSystem()) + "/";
    if (options.useDefinitionPath)
        path += (options.definition == "auto" ? ScaleFactor::findTextureType() : options.definition) + "/";
    if (!options.subPath.empty())
        path += options.subPath + "/";
    return path + fileName;
}

/// Joins those who wait for the atlas. True for the first, who is to start the build.
bool joinBuild(const std::string& name, const AtlasCallback& async, const AtlasOptions& options) {
    // An existing build is left as it is, so `useClipData` is that of the first request.
    const auto [entry, isFirst] = registry().builds.try_emplace(name, Build{.useClipData = options.useClipData});
    entry->second.waiters.push_back({async, options.onFailure, !async});
    return isFirst;
}

// Call it once for each build, while it is registered: for an unknown name there would be no node
// to read from.
Build endBuild(const std::string& name) {
    return std::move(registry().builds.extract(name).mapped());
}

void failBuild(const std::string& name) {
    // Taken out first, so that a waiter who asks again from `onFailure` starts a new build instead
    // of joining the one that has ended.
    const Build build = endBuild(name);
    for (const Waiter& waiter : build.waiters)
        waiter.onFailure();
}

Xml descriptionOf(const std::string& name) {
    const Xml xml = GpuAssets::getXML(name);
    return registry().builds.at(name).useClipData ? xml.child("atlases").child("TextureAtlas") : xml;
}

void finishBuild(const std::string& name, const Ref<Texture>& texture) {
    // Has to be read before `endBuild`, since it looks up the build's `useClipData`.
    const Xml description = descriptionOf(name);
    if (!texture || !description) {
        report(Problem::BadContent, "atlas " + name + (texture ? ": no description" : ": damaged texture"));
        return failBuild(name);
    }
    const Build build = endBuild(name);
    // Nobody is left to use the atlas, so none is made; its source stays registered for a later
    // request.
    if (std::ranges::none_of(build.waiters, &Waiter::stillWantsIt))
        return;
    const auto atlas = make<TextureAtlas>(texture, description);
    // Comes before the lease, which would otherwise find no atlas and, if it were the first, mark
    // it for removal at its end.
    GpuAssets::addTextureAtlas(name, atlas);
    // An early answer may remove the atlas that a later one is about to use.
    const auto lease = make<AtlasLease>(name);
    for (const Waiter& waiter : build.waiters)
        waiter.async(atlas);
}

void upload(const std::string& name, double scale) {
    // Needs the bytes to be registered. The name is captured by value because the answer may
    // outlive the caller's string.
    Texture::fromAtfAsync(GpuAssets::getATF(name), scale,
                          [name](const Ref<Texture>& texture) { finishBuild(name, texture); });
}

// Unlike `upload`, this answers the waiters before it returns. The bitmap must be registered.
void buildFromBitmap(const std::string& name) {
    finishBuild(name, Texture::fromBitmap(*GpuAssets::getBitmap(name)));
}

} // namespace

const Ref<AssetManager>& GpuAssets::assetManager() {
    // Made on first use, and again if `setAssetManager` was given null.
    if (!registry().store)
        registry().store = make<AssetManager>();
    return registry().store;
}

void GpuAssets::setAssetManager(Ref<AssetManager> store) {
    registry().store = std::move(store);
}

void GpuAssets::getTextureAtlasAsync(const std::string& name, AtlasCallback async, const AtlasOptions& options) {
    if (const Ref<TextureAtlas> atlas = getTextureAtlas(name))
        return async(atlas);
    // These two branches come before `joinBuild` because the loading functions join by themselves;
    // joining here as well would answer the caller twice. While a file is loading its source is
    // not registered yet, so further requests pass through here too and just wait.
    if (options.fromATF && !existATF(name))
        return loadFromATF(name, std::move(async), options);
    if (!options.fromATF && !existBitmap(name))
        return loadFromBITMAP(name, std::move(async), options);
    if (!joinBuild(name, async, options))
        return;
    // The source is in memory. `options.scaleFactor` plays no part here, only in `loadFromATF`.
    if (options.fromATF)
        upload(name, ScaleFactor::findScaleFactor());
    else
        buildFromBitmap(name);
}

void GpuAssets::loadFromATF(const std::string& name, AtlasCallback async, const AtlasOptions& options) {
    if (!joinBuild(name, async, options))
        return;
    const double scale = options.scaleFactor > 0 ? options.scaleFactor : ScaleFactor::findScaleFactor();
    const auto onLoaded = [name, scale](const Ref<const Bytes>& bytes) {
        // `upload` fetches the bytes by name, so they are registered first.
        addATF(name, bytes);
        upload(name, scale);
    };
    const auto loader = make<utils::AtfLoader>();
    // Stored before `load`: if that answered at once, the build could already be gone and `at`
    // would throw.
    registry().builds.at(name).loader = loader;
    loader->load(pathOf(name + ".atf", options), onLoaded, [name] { failBuild(name); });
}

void GpuAssets::loadFromBITMAP(const std::string& name, AtlasCallback async, const AtlasOptions& options) {
    if (!joinBuild(name, async, options))
        return;
    const auto loader = make<utils::PngLoader>();
    registry().builds.at(name).loader = loader;
    // Listens before `load`, so that an early error still ends the build and reaches its waiters.
    loader->delegate.add(utils::PngLoader::ERROR, [name] { failBuild(name); });
    loader->load(pathOf(name + ".png", options), [name](const Ref<const Bitmap>& bitmap) {
        addBitmap(name, bitmap);
        buildFromBitmap(name);
    });
}

void GpuAssets::uploadAtlas(const std::string& name, double scale, AtlasCallback async, Callback<> onFailure) {
    // If a build of that name is already running, the caller joins it and gets the atlas at that
    // build's scale, not at `scale`.
    if (const Ref<TextureAtlas> atlas = getTextureAtlas(name))
        async(atlas);
    else if (joinBuild(name, async, {.onFailure = std::move(onFailure)}))
        upload(name, scale);
}

void GpuAssets::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    assetManager()->addTextureAtlas(name, std::move(atlas));
}

Ref<TextureAtlas> GpuAssets::getTextureAtlas(std::string_view name) {
    return assetManager()->getTextureAtlas(name);
}

bool GpuAssets::existTextureAtlas(std::string_view name) {
    return getTextureAtlas(name) != nullptr;
}

void GpuAssets::removeTextureAtlas(const std::string& name, bool dispose) {
    // Under a lease the wish is only noted; `AtlasLease::release` carries it out.
    if (const auto leased = registry().leases.find(name); leased != registry().leases.end())
        leased->second.removeAtEnd = true;
    else
        assetManager()->removeTextureAtlas(name, dispose);
}

void GpuAssets::addTexture(const std::string& name, Ref<Texture> texture) {
    assetManager()->addTexture(name, std::move(texture));
}

Ref<Texture> GpuAssets::getTexture(std::string_view name) {
    return assetManager()->getTexture(name);
}

Ref<Texture> GpuAssets::findTexture(std::string_view name) {
    return assetManager()->findTexture(name);
}

bool GpuAssets::existTexture(std::string_view name) {
    // Uses `findTexture` because `getTexture` would report a missing texture as a problem.
    return findTexture(name) != nullptr;
}

void GpuAssets::removeTexture(std::string_view name) {
    assetManager()->removeTexture(name);
}

void GpuAssets::addATF(const std::string& name, Ref<const Bytes> bytes) {
    registry().sources[keyOf(PREFIX_ATF, name)] = std::move(bytes);
}

void GpuAssets::addATF(const std::string& name, ByteView bytes) {
    if (!bytes.empty())
        addATF(name, std::make_shared<const Bytes>(bytes.begin(), bytes.end()));
}

Ref<const Bytes> GpuAssets::getATF(const std::string& name) {
    return findSource<Ref<const Bytes>>(PREFIX_ATF, name);
}

bool GpuAssets::existATF(const std::string& name) {
    return getATF(name) != nullptr;
}

// Leaves a built atlas alone, but the next build from ATF has to read the file again.
void GpuAssets::removeByteATF(const std::string& name) {
    registry().sources.erase(keyOf(PREFIX_ATF, name));
}

void GpuAssets::addXML(const std::string& name, Xml xml) {
    registry().sources[keyOf(PREFIX_XML, name)] = std::move(xml);
}

Xml GpuAssets::getXML(const std::string& name) {
    return findSource<Xml>(PREFIX_XML, name);
}

bool GpuAssets::existXML(const std::string& name) {
    return static_cast<bool>(getXML(name));
}

void GpuAssets::removeXML(const std::string& name) {
    registry().sources.erase(keyOf(PREFIX_XML, name));
}

void GpuAssets::addBitmap(const std::string& name, Ref<const Bitmap> bitmap) {
    registry().sources[keyOf(PREFIX_BITMAP, name)] = std::move(bitmap);
}

Ref<const Bitmap> GpuAssets::getBitmap(const std::string& name) {
    return findSource<Ref<const Bitmap>>(PREFIX_BITMAP, name);
}

bool GpuAssets::existBitmap(const std::string& name) {
    return getBitmap(name) != nullptr;
}

void GpuAssets::removeBitmap(const std::string& name) {
    registry().sources.erase(keyOf(PREFIX_BITMAP, name));
}

AtlasLease::AtlasLease(std::string atlasName) : _atlasName(std::move(atlasName)) {
    Leases& leases = registry().leases[_atlasName];
    // Only the first lease decides. `Keeper::loadAtlas` takes its lease before it asks, so an
    // atlas built for it is marked to go at the end; a second lease taken after the build finds it
    // present and must not clear the mark.
    if (leases.count++ == 0)
        leases.removeAtEnd = !GpuAssets::existTextureAtlas(_atlasName);
}

AtlasLease::~AtlasLease() {
    // `destroy()` has already released through `tearDown`, and a second release would count down
    // another holder's lease.
    if (!destroyed())
        release();
}

void AtlasLease::tearDown() {
    release();
    Object::tearDown();
}

void AtlasLease::release() {
    if (--registry().leases.at(_atlasName).count > 0)
        return;
    // The entry is extracted before the removal, since `removeTextureAtlas` would otherwise still
    // find it and only note the wish again.
    if (registry().leases.extract(_atlasName).mapped().removeAtEnd)
        GpuAssets::removeTextureAtlas(_atlasName);
}

} // namespace core
