// The turn vial under a duel flag: coloured liquid that drains once a second and a glass that wobbles while its player
// is to play. It only shows time: the turn passes when the server says so.
#pragma once

#include "fw/tools/time/Ticker.h"
#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Image;
class Quad;
} // namespace platform

namespace game {

class VialTime : public Sprite, public TickerListener {
public:
    /// "green" or "pink".
    VialTime(int seconds, std::string color);

    void start();
    void stop();
    void tick() override;
    void remove();

    double liquidWidth() const;

protected:
    void setUp() override;
    void tearDown() override;

private:
    void swing();

    static constexpr double SWING_SECONDS = 0.1;
    static constexpr double PAUSE_SECONDS = 1;
    static constexpr int SWINGS = 4;
    static constexpr double DEGREES = 3;

    int _seconds;
    std::string _color;
    Ref<Sprite> _liquid;
    Ref<Image> _leftCap;
    Ref<Quad> _middle;
    Ref<Image> _rightCap;
    double _fullMiddle = 0;
    double _step = 0;
    int _swing = 0;
    bool _wobbling = false;
};

} // namespace game
