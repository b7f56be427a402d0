// One line that the player types in. A touch on it takes the keyboard's focus, and a touch elsewhere gives it up.
// Its width and height are those of its box, whatever children it is given.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/text/TextFormat.h"
#include "platform/uikit/LineEditor.h"

#include <string>

namespace platform {

class Quad;
class TextField;

/// The on-screen keyboard that an input asks for, on a device that has one.
struct SoftKeyboard {
    std::string type = "default";
    std::string returnKeyLabel = "default";
};

class TextInput : public Sprite {
public:
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};
    /// The return key.
    static constexpr EventType<> ENTER{"enter"};

    /// The input that has the focus, or null. One that is hidden or off the stage has lost it.
    static Ref<TextInput> focused();

    explicit TextInput(double width = 0, double height = 0);

    std::string text() const { return _editor.text(); }
    void setText(std::string_view text);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool masked);
    const SoftKeyboard& softKeyboard() const { return _softKeyboard; }
    void setSoftKeyboard(SoftKeyboard keyboard) { _softKeyboard = std::move(keyboard); }

    /// The text keeps these distances from the box's edges, and is centred in the height between them.
    void setPadding(double left, double top, double right = 0, double bottom = 0);
    /// Lies behind the text, stretched to the box.
    void setBackgroundSkin(Ref<Node> skin);

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.boundsOf(_box); }

    bool hasFocus() const { return focused().get() == this; }
    void setFocus();
    void clearFocus();

    /// What the keyboard sends to the focused input. `pressKey` is false for a `KeyCode` that means nothing here.
    void typeText(std::string_view text);
    bool pressKey(int keyCode);

protected:
    void setUp() override;
    Node* hitTestContent(Point local) override { return _box.contains(local) ? this : nullptr; }

private:
    void onTouchBegan(const Touch& touch);
    void onStageTouched(const Touch& touch);
    void onFrame(double seconds);

    std::string shownText() const;
    std::vector<double> characterEdges() const;
    void layOut();

    LineEditor _editor;
    TextFormat _format;
    SoftKeyboard _softKeyboard;
    bool _displayAsPassword = false;
    Rect _box;
    Point _paddingBefore;
    Point _paddingAfter;
    double _blinkTime = 0;

    Ref<Node> _background;
    Ref<Sprite> _window;
    Ref<TextField> _field;
    Ref<Quad> _caret;
};

} // namespace platform
