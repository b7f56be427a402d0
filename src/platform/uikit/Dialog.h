// A question on a riveted plate, over a veil that keeps touches from everything beneath. It fills the Display, and
// belongs on top of its overlay. It only reports the answer: whoever shows it also takes it away.
#pragma once

#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace platform {

class Dialog : public Sprite {
public:
    /// With the index of the button that was pressed. The buttons are named "button0", "button1" and so on.
    static constexpr EventType<int> ANSWERED{"Dialog.answered"};

    /// Screen pixels to a unit of the layout, which is 960 by 640.
    static double unit();

    /// A `form` is shown between the message and the buttons.
    Dialog(std::string title, std::string message, std::vector<std::string> buttons, Ref<Node> form = nullptr);

protected:
    void setUp() override;

private:
    Ref<Sprite> buildPanel();
    Ref<Node> buildTitle() const;
    Ref<Node> buildMessage() const;
    Ref<Node> buildButton(int index, double width);
    void onTriggered(int index);

    std::string _title;
    std::string _message;
    std::vector<std::string> _buttons;
    Ref<Node> _form;
    double _unit = unit();
};

} // namespace platform
