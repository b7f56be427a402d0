/*
 * Turns one zone of the campaign into scaled points and into textures held in the `GpuAssets`
 * registry. The constructor fills the points at once; the pictures come later, when `buildMap` and
 * `buildMargin` pass bytes to the asynchronous decoder and `onTexture` or `onMargin` takes the
 * result. Registry names derive from the zone id, so a texture already registered is used again
 * instead of being decoded. `remove` undoes all of this except the points.
 */
#include "plugins/application/managers/maps/BasicMapBuilder.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "fw/tools/time/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "rules/Campaign.h"

namespace game {
namespace {

/// The zone's picture in SD pixels; it is shown at twice that.
constexpr double PICTURE_WIDTH = 412;
constexpr double PICTURE_HEIGHT = 312;
constexpr double SHOWN_SCALE = 2;
/// After the zone's texture name and file name, those of its margin.
constexpr const char* MARGIN = "Margin";

} // namespace

BasicMapBuilder::BasicMapBuilder(int id, const Xml& maps, const Xml& bosses)
    : id(id), scale(DisplayScale::scaleFactor) {
    const Campaign campaign(maps, bosses);
    const Zone* zone = campaign.zone(id);
    // An id that the campaign does not know leaves `points` empty.
    if (!zone)
        return;
    for (const ZonePoint& point : zone->points) {
        const Boss* boss = campaign.boss(point.boss);
        // Points are stored in texture pixels: x = 100 becomes 200 at scale 2. A boss without an
        // entry counts as not major.
        points.push_back({.id = point.id,
                          .boss = point.boss,
                          .isMajor = boss ? boss->major : 0,
                          .x = point.x * scale,
                          .y = point.y * scale});
    }
}

std::string BasicMapBuilder::textureName() const {
    return "map" + std::to_string(id);
}

void BasicMapBuilder::buildMap(const Ref<const Bytes>& bytes, const Callback<>& onReady) {
    // Only the latest callback is kept: a second call before the texture arrives replaces the
    // first.
    callBack = onReady;
    if (GpuAssets::existTexture(textureName())) {
        // Already made: still answer on a later turn, as a fresh build does.
        gpuDelayCall(callback(&BasicMapBuilder::onTexture, GpuAssets::getTexture(textureName())), 0);
        return;
    }
    Texture::fromAtfAsync(bytes, 1, callback(&BasicMapBuilder::onTexture));
}

void BasicMapBuilder::onTexture(const Ref<Texture>& made) {
    // On a null texture `isReady` stays false and the callback does not run.
    if (!made)
        return;
    // When two decodes of the zone both finish, the first one registered wins and both calls end
    // up with it.
    if (!GpuAssets::existTexture(textureName()))
        GpuAssets::addTexture(textureName(), made);
    texture = GpuAssets::getTexture(textureName());
    if (img)
        img->setBlendMode(BlendMode::None);
    isReady = true;
    // The callback is taken out before it runs, so it runs once and may itself call `buildMap`
    // without its new callback being wiped.
    if (const Callback<> ready = std::exchange(callBack, {}))
        ready();
}

void BasicMapBuilder::buildMargin(const Ref<const Bytes>& bytes) {
    if (GpuAssets::existTexture(textureName() + MARGIN))
        return onMargin(GpuAssets::getTexture(textureName() + MARGIN));
    Texture::fromAtfAsync(bytes, 1, callback(&BasicMapBuilder::onMargin));
}

void BasicMapBuilder::onMargin(const Ref<Texture>& made) {
    if (!made)
        return;
    if (!GpuAssets::existTexture(textureName() + MARGIN))
        GpuAssets::addTexture(textureName() + MARGIN, made);
    marginTexture = GpuAssets::getTexture(textureName() + MARGIN);
}

Ref<Image> BasicMapBuilder::getImg() {
    if (img)
        img->destroy();
    // At scale 2 the region is 824 by 624 pixels from the texture's top left corner. Before the
    // texture is made, the image gets a null one.
    img = make<Image>(texture ? texture->region({0, 0, PICTURE_WIDTH * scale, PICTURE_HEIGHT * scale}) : nullptr);
    img->setScale(SHOWN_SCALE);
    img->setBlendMode(BlendMode::None);
    return img;
}

void BasicMapBuilder::remove() {
    isReady = false;
    GpuAssets::removeTexture(textureName());
    GpuAssets::removeTexture(textureName() + MARGIN);
    texture = nullptr;
    marginTexture = nullptr;
    if (img)
        img->destroy();
    img = nullptr;
    // A texture that arrives after this finds no callback to run.
    callBack = {};
}

} // namespace game
