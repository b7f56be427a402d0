#pragma once

#include "plugins/application/Prelude.h"
#include "utils/views/BasicStView.h"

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
