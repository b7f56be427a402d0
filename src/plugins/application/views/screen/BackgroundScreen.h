#pragma once

//@ Prelude BasicStView

namespace game {

/// The sewer wall behind every screen.
class BackgroundScreen : public BasicStView {
public:
    static constexpr const char* ID = "BackgroundScreen";

    BackgroundScreen() : BasicStView(ID) {}

    void setMainBackground();

private:
    void drawGradient();
    void drawDecorations();
};

} // namespace game
