// A picture with a label that looks pressed under a finger. Sliding well away before lifting it cancels the press.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

#include <string>

namespace platform {

class Image;
class TextField;
class Texture;

class Button : public Sprite {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};

    /// Without a picture for the pressed state, the button shrinks a little instead.
    explicit Button(Ref<Texture> upState, const std::string& text = {}, Ref<Texture> downState = nullptr);

    /// As large as the picture; set its text and its font here.
    TextField& label() const { return *_label; }

    /// A disabled button is faint and does nothing.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

protected:
    void setUp() override;

private:
    void onTouch(const Touch& touch);
    void setDown(bool isDown);

    Ref<Texture> _upState;
    Ref<Texture> _downState;
    Ref<Sprite> _face;
    Ref<Image> _background;
    Ref<TextField> _label;
    bool _enabled = true;
    bool _isDown = false;
};

} // namespace platform
