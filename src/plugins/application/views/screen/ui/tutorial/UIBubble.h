#pragma once

#include "core/SpriteRemovable.h"
#include "platform/text/FitsText.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Image;
class QuadBatch;
class TextField;
} // namespace platform

namespace game {

/// The host's speech bubble: a body, a pointer on one of its edges towards the speaker, the message and, when the
/// player is to touch the screen to go on, a line that says so. Its position is its centre, from which it grows. It
/// takes as much of the room it is given as its message needs.
class UIBubble : public SpriteRemovable, public FitsText {
public:
    static constexpr int RIGHT_DOWN = 1;
    static constexpr int LEFT_DOWN = 2;
    static constexpr int BOTTOM_RIGHT = 3;
    static constexpr int BOTTOM_LEFT = 4;
    static constexpr int RIGHT_UP = 5;
    static constexpr int LEFT_UP = 6;
    static constexpr int TOP_RIGHT = 7;
    static constexpr int TOP_LEFT = 8;

    /// The end of a growth or a shrink; their names are also the values of `status()`.
    static constexpr EventType<> SHOWN{"shown"};
    static constexpr EventType<> HIDDEN{"hidden"};

    UIBubble(std::string text, double width, double height, int direction, bool animate = false, bool clickNext = true);

    void placeSpear(Image& spear, int direction);
    /// Redraws the body and the pointer for another direction.
    void update(int direction);
    void show();
    /// Grows from nothing once that many seconds have passed, as `show` does after its own short delay.
    void showAfter(double seconds);
    void hide();
    void updateTxt(const std::string& text, bool next = false);
    void remove();
    /// The body's height, as tall as its message at full size and its continue line need, within the room.
    double fittedHeight() const;
    /// The room that the body was given, which it takes as much of as its message needs.
    double bodyWidth() const { return _roomWidth; }
    double bodyHeight() const { return _roomHeight; }

    int direction() const { return _direction; }
    /// Whether its lines hold three words or more each, as a share of its words, and a sentence of up to twelve words
    /// sets in three lines or fewer, one of four words or more in two at least: narrower, it would set its message as
    /// a column of a word or two a line.
    bool setsInLines() const;
    /// Whether it sets its message in three lines or more of two words or fewer each, as a share of its words.
    bool cramped() const;

    const TextField* fittedText() const override { return _message.get(); }
    Rect fittedBox() const override { return {0, 0, _maxWidth, _maxHeight}; }
    /// That of the whole room.
    double widestText() const override;
    /// Empty before the first `show` or `hide`.
    const std::string& status() const { return _status; }

    /// The size as built: body, pointer and continue line.
    double maxWidth = 0;
    double maxHeight = 0;

protected:
    void setUp() override;

private:
    void drawBody(int direction);
    void stackOnTop();
    void fitToText();
    double nextWidth() const;
    double heightFor(double words) const;
    double padding() const;
    double below() const;
    void layOut();

    std::string _text;
    double _roomWidth;
    double _roomHeight;
    double _maxWidth;
    double _maxHeight;
    int _direction;
    bool _animate;
    bool _clickNext;
    std::string _status;
    Ref<QuadBatch> _body;
    Ref<TextField> _message;
    Ref<TextField> _next;
    bool _messageBelow = false;
};

} // namespace game
