// Shows one skeletal animation: waits for its atlas, builds its armature inside the given container and plays the
// animation "play". The atlas stays with whoever loaded it. A missing or faulty skeleton is reported, and the player
// then never becomes ready.
#pragma once

#include "core/UIBasicGpu.h"
#include "platform/display/SkeletonData.h"

namespace platform {
class Armature;
}

namespace clips {

class UIRigmesh : public UIBasicGpu {
public:
    /// With the atlas already loaded, this comes before the creator can listen: ask `isReady()`.
    static constexpr EventType<EventBasicGpu> READY{"READY"};
    /// Its data is the animation's name.
    static constexpr EventType<EventBasicGpu> ANIMATION_COMPLETE{"ANIMATION_COMPLETE"};

    /// The name is that of the atlas and of the armature. Without `skeletonData` the skeleton is read from the XML
    /// "skeleton_" + name of `GpuAssets`.
    UIRigmesh(Ref<Container> dpo, std::string textureAtlasName, std::optional<SkeletonData> skeletonData = {},
              bool autoPlay = true, std::string textureSubPath = "animations");

    /// Goes on from where it was stopped. It moves only while its content is on the stage.
    void play();
    void stop();
    bool isReady() const { return _armature != nullptr; }
    bool isPlaying() const { return _isPlaying; }

    /// On a new container that is in no tree.
    Ref<UIRigmesh> clone() const;

protected:
    void setUp() override;
    void tearDown() override;

private:
    void initialize(const Ref<TextureAtlas>& atlas);
    Result<Ref<Armature>> buildArmature(const Ref<TextureAtlas>& atlas);
    void onFrame(double seconds);
    void onComplete(const std::string& animation);

    std::string _textureAtlasName;
    std::optional<SkeletonData> _skeletonData;
    bool _autoPlay;
    std::string _textureSubPath;
    bool _isPlaying = false;
    Ref<Armature> _armature;
};

} // namespace clips
