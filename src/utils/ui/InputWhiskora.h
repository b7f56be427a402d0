// A one-line text input on a plain background, with a mark at its right end that says whether the entry is good.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Color.h"
#include "platform/uikit/TextInput.h"

namespace utils {

class InputWhiskora : public TextInput {
public:
    static constexpr Color DEFAULT_BACKGROUND = 0x6D3C47;

    /// Adds itself to `owner`, when given.
    explicit InputWhiskora(const Ref<Container>& owner = nullptr, bool password = false, bool email = false,
                           Color backgroundColor = DEFAULT_BACKGROUND, double width = 0, Color color = WHITE);

    void show() { setVisible(true); }
    /// Also empties the field and hides the mark.
    void hide();
    void move(double x, double y) { setPosition(x, y); }

    void setGood() { showMark("InputGood"); }
    void setError() { showMark("InputError"); }
    void setNeutral();

protected:
    void setUp() override;

private:
    void showMark(std::string_view textureName);

    Weak<Container> _owner;
    bool _isPassword;
    bool _isEmail;
    Color _backgroundColor;
    Color _color;
    Ref<Image> _iconVerification;
};

} // namespace utils
