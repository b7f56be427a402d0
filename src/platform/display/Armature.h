// A skeleton brought to life: a sprite with an image for each slot. It moves while it is on a clock.
#pragma once

#include "platform/display/SkeletonData.h"
#include "platform/display/Sprite.h"
#include "platform/time/Animatable.h"

namespace platform {

class Image;
class TextureAtlas;

class Armature : public Sprite, public Animatable {
public:
    /// With the animation's name, each time it reaches its end.
    static constexpr EventType<std::string> COMPLETE{"Armature.complete"};

    /// It starts in its rest pose. The atlas holds the slots' pictures, and stays its owner's to destroy.
    Armature(std::shared_ptr<const ArmatureData> data, Ref<TextureAtlas> atlas);

    /// Shows the first instant of the animation. False when the armature has none of that name.
    bool play(std::string_view animation);
    /// False again at the end of an animation that does not loop.
    bool isPlaying() const { return _playing; }

    void advanceTime(double seconds) override;

protected:
    void setUp() override;
    void tearDown() override;

private:
    struct Joint {
        Pose pose;
        std::string_view wantedImage;
        std::string_view shownImage;
        /// With those of its ancestors.
        Matrix matrix;
        double alpha = 1;
        Ref<Image> image;
    };

    void showPose();
    void sampleAnimation();
    void place(Joint& joint, const ArmatureData::Joint& data);
    void showSlot(Joint& joint, const ArmatureData::Joint& data);

    std::shared_ptr<const ArmatureData> _data;
    Ref<TextureAtlas> _atlas;
    std::vector<Joint> _joints;
    const ArmatureData::Animation* _animation = nullptr;
    double _time = 0;
    bool _playing = false;
};

} // namespace platform
