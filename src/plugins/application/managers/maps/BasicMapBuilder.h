// One zone of the map: its points, read at once, and its picture, made ready when the zone is shown.
#pragma once

#include "platform/data/Bytes.h"
#include "plugins/application/model/vo/MapPointVO.h"

namespace platform {
class Xml;
class Texture;
} // namespace platform

namespace game {

class IMapBuilder : public Object {
public:
    /// Makes the zone's texture from compressed-texture bytes, then calls back with no argument, on a later turn.
    virtual void buildMap(const Ref<const Bytes>& bytes, const Callback<>& onReady) = 0;
    /// A new image of the zone's picture; the one given before is disposed.
    virtual Ref<Image> getImg() = 0;
};

class BasicMapBuilder : public IMapBuilder {
public:
    /// Reads the points of the zone `id` from "maps", and their kinds from "boss".
    BasicMapBuilder(int id, const Xml& maps, const Xml& bosses);

    void buildMap(const Ref<const Bytes>& bytes, const Callback<>& onReady) override;
    Ref<Image> getImg() override;
    /// Makes the texture of the zone's margin (its ground without its landmarks, for the land around a zone shown
    /// whole) from compressed-texture bytes, on a later turn.
    void buildMargin(const Ref<const Bytes>& bytes);
    /// The margin's texture once made; until then, or should it not load, null.
    const Ref<Texture>& margin() const { return marginTexture; }
    /// Frees the zone's textures; the next `buildMap` makes them again.
    void remove();

    const int id;
    bool isReady = false;
    MapPoints points;

protected:
    void onTexture(const Ref<Texture>& texture);

    Ref<Texture> texture;
    Ref<Texture> marginTexture;
    Ref<Image> img;
    /// 1, 2 or 4 for "SD", "HD" and "XHD".
    int scale = 1;
    Callback<> callBack;

private:
    std::string textureName() const;
    void onMargin(const Ref<Texture>& made);
};

} // namespace game
