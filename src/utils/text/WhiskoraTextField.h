// A text field that grows with its text, from its top left corner.
#pragma once

#include "core/Prelude.h"
#include "platform/text/TextField.h"

namespace utils {

class WhiskoraTextField : public TextField {
public:
    /// Adds itself to `owner`, when given.
    WhiskoraTextField(double width, double height, std::string text, std::string fontName = "Verdana",
                      double fontSize = 12, Color color = BLACK, bool bold = false,
                      const Ref<Container>& owner = nullptr, TextAutoSize autoSize = TextAutoSize::BothDirections);

    void move(double x, double y) { setPosition(x, y); }

protected:
    void setUp() override;

private:
    Weak<Container> _owner;
};

} // namespace utils
