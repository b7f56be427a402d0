#pragma once

#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace platform {
class QuadBatch;
}

namespace game {

/// The host character, who faces left. To bring him in, put him just outside the stage and `show` him: his drawing
/// then slides by its own width while the sprite stays where it is.
class Zuvo : public Sprite {
public:
    /// The end of a slide. Their names are also the values of `status()`.
    static constexpr EventType<> SHOWN{"Zuvo.shown"};
    static constexpr EventType<> HIDDEN{"Zuvo.hidden"};

    static constexpr int FROM_LEFT = 0;
    static constexpr int FROM_RIGHT = 1;

    /// The head: 1 delighted, 2 explaining, 3 alarmed, 4 scheming. Any other throws `std::out_of_range`.
    explicit Zuvo(int pose);

    /// Changes the head.
    void moveZuvo(int pose);
    /// Shows his head alone, as a portrait in a corner where his figure finds no room, or his whole figure again.
    void showHeadAlone(bool alone);
    bool headAlone() const { return _headAlone; }
    /// Each does nothing when it was the last one asked for.
    void show(int fromDirection);
    void hide(int fromDirection);
    void remove() { destroy(); }

    int pose() const { return _pose; }
    /// The side of the last `show`.
    int direction() const { return _direction; }
    /// Empty before the first slide.
    const std::string& status() const { return _status; }

protected:
    void setUp() override;

private:
    void draw(double bodyTop);
    void slide(const EventType<>& outcome, bool rightwards);

    int _pose;
    bool _headAlone = false;
    double _bodyTop = 0;
    int _direction = FROM_LEFT;
    std::string _status;
    Ref<QuadBatch> _drawing;
};

} // namespace game
