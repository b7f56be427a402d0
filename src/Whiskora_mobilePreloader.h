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

    void init();
    /// Any progress of 1 or more sets the tube filling, at its own pace.
    void update(double progress) override { _target = progress; }
    bool complete() const { return _frames >= FRAMES_TO_FILL; }

private:
    static constexpr int FRAMES_TO_FILL = 200;

    void addSplash();
    void addLoader();
    void showRandomTip();
    void onFrame();

    std::vector<std::string> _tips;
    Ref<TextField> _tip;
    Ref<Node> _liquid;
    Ref<Node> _spinner;
    double _target = 0;
    int _frames = 0;
    int _framesOfTip = 0;
};

} // namespace game
