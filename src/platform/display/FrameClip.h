// An image that runs through a list of textures once it is on a clock. It plays and loops at first.
#pragma once

#include "platform/display/Image.h"
#include "platform/time/Animatable.h"

#include <vector>

namespace platform {

class FrameClip : public Image, public Animatable {
public:
    /// Each time the last frame has had its time.
    static constexpr EventType<> COMPLETE{"FrameClip.complete"};

    /// It has the size of the first frame.
    explicit FrameClip(std::vector<Ref<Texture>> frames, double fps = 12);

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses on the first frame.
    void stop();
    /// False as well once a clip that does not loop has reached its end.
    bool isPlaying() const { return _playing; }

    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    double fps() const { return _fps; }
    void setFps(double fps) { _fps = fps; }

    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// From 0.
    int currentFrame() const;
    void setCurrentFrame(int frame);

    void advanceTime(double seconds) override;

protected:
    void tearDown() override;

private:
    void moveTo(double playhead);

    std::vector<Ref<Texture>> _frames;
    double _fps;
    /// In frames.
    double _playhead = 0;
    bool _playing = true;
    bool _loop = true;
};

} // namespace platform
