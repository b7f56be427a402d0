// Asks for a name and a password. Whoever shows it also takes it away.
#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TextInput;

class SignInDialog : public Sprite {
public:
    /// With the name, which is never blank, and the password.
    static constexpr EventType<std::string, std::string> SUBMITTED{"SignInDialog.submitted"};
    static constexpr EventType<> CANCELED{"SignInDialog.canceled"};

    explicit SignInDialog(std::string message, std::string userName = {});

    const std::string& message() const { return _message; }

protected:
    void setUp() override;

private:
    Ref<TextInput> addField(Sprite& form, int row, const std::string& fieldName, const std::string& label);
    void onAnswered(int button);
    void submit();

    std::string _message;
    std::string _userName;
    Ref<TextInput> _nameInput;
    Ref<TextInput> _passwordInput;
};

} // namespace platform
