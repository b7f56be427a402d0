#pragma once

#include "fw/components/queuecanvas/BFWAbstractPreloader.h"
#include "plugins/application/Prelude.h"

namespace platform {
class TextField;
}

namespace game {

/// The splash, with a tube that fills and a tip that changes every two seconds.
class Whiskora_mobilePreloader : public BFWAbstractPreloader {
public:
    /// The tube is full.
    static constexpr EventType<> COMPLETE{"complete"};

    /// Shows the splash alone, so that its first frame costs little more than an empty one; the rest follows once it
    /// has been drawn.
    void init();
    /// Any progress of 1 or more sets the tube filling, at its own pace.
    void update(double progress) override { _target = progress; }
    bool complete() const { return _frames >= FRAMES_TO_FILL; }

private:
    static constexpr int FRAMES_TO_FILL = 200;

    void addSplash();
    void addLoader();
    void onFirstFrames();
    void showRandomTip();
    void onFrame();

    std::vector<std::string> _tips;
    Ref<TextField> _tip;
    Ref<Node> _liquid;
    Ref<Node> _spinner;
    double _target = 0;
    int _frames = 0;
    int _framesOfTip = 0;
    int _framesOfSplash = 0;
};

} // namespace game
