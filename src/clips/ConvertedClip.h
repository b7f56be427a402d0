// Plays a converted timeline animation: a container whose children change from frame to frame. It moves while it is on
// a clock, loops within its scene and raises no events, so an owner that waits for a frame reads `currentFrame()`.
#pragma once

#include "clips/ClipScene.h"
#include "clips/FrameData.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"
#include "platform/time/Animatable.h"

namespace platform {
class Clock;
class TextureAtlas;
} // namespace platform

namespace clips {

class ConvertedClip : public Sprite, public Animatable {
public:
    static constexpr const char* ERROR_FRAME_RANGE = "Frame out of range.";

    ConvertedClip();

    /// At 0 the clip never moves by itself.
    double frameRate = 60;
    /// Only the root clip has them. They are destroyed with it, or with any of its clones.
    std::vector<Ref<TextureAtlas>> textureAtlases;

    /// For whoever builds the clip: gives it its frames and the scenes that cover them, and shows frame 1.
    void initFrame(FrameData frameData, std::vector<ClipScene> sceneData);

    /// Nested clips go on while this one is stopped.
    void advanceTime(double seconds) override;

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    /// `frame` is a number from 1 or a label, within the named scene or else the current one. When there is no such
    /// place, they throw `ClipError` and change nothing.
    void playFrom(const Value& frame, const std::optional<std::string>& scene = {});
    void stopAt(const Value& frame, const std::optional<std::string>& scene = {});
    /// These two stop the clip, and wrap around within the scene.
    void nextFrame();
    void prevFrame();
    /// To the first frame of the next scene, if there is one.
    void nextScene();
    /// To the last frame of the previous scene, if there is one.
    void prevScene();

    bool isPlaying() const { return _isPlaying; }
    /// Within the current scene, from 1.
    int currentFrame() const { return _globalFrame - _firstSceneFrame + 1; }
    /// Of all scenes.
    int totalFrames() const { return _frameData.totalFrames(); }
    /// The label on the frame shown.
    std::optional<std::string> currentFrameLabel() const;
    /// The last label of the scene on or before the frame shown.
    std::optional<std::string> currentLabel() const;
    std::vector<ClipLabel> currentLabels() const;
    /// Null before the first showing and after disposal.
    const ClipScene* currentScene() const { return _currentScene; }
    const std::vector<ClipScene>& scenes() const { return _scenes; }

    /// The copy shows frame 1 and plays.
    Ref<ConvertedClip> clone() const;
    /// Turns the content of each plain container now shown into one batch, here and in the clips shown.
    void flattenChildren();
    void dispose() { destroy(); }

protected:
    void tearDown() override;

private:
    friend class FrameData;

    struct ScenePlace {
        const ClipScene* scene;
        int firstFrame;
    };

    int lastSceneFrame() const { return _firstSceneFrame + _currentScene->numFrames - 1; }
    ScenePlace sceneHolding(int globalFrame) const;
    ScenePlace sceneNamed(const std::optional<std::string>& name) const;
    int targetOf(const Value& frame, const std::optional<std::string>& scene) const;
    const ClipLabel* lastLabel() const;

    void advanceFrames(double seconds);
    void step(int frames);
    void jumpTo(int globalFrame);
    void changeFrame(int globalFrame);

    FrameData _frameData;
    /// Advances the nested clips now shown.
    Ref<Clock> _scheduler;
    double _frameTime = 0;
    /// Counted from 1 across all scenes.
    int _globalFrame = -1;
    bool _isPlaying = true;
    std::vector<ClipScene> _scenes;
    const ClipScene* _currentScene = nullptr;
    int _firstSceneFrame = 0;
};

} // namespace clips
