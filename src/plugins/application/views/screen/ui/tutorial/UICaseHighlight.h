// A coloured square over a board cell that fades in and out without end, to show where a card must go.
#pragma once

#include "core/UIBasicGpu.h"
#include "plugins/application/Prelude.h"
#include "utils/ui/Compose.h"

namespace game {

class UICaseHighlight : public UIBasicGpu {
public:
    UICaseHighlight(AnyContainer container, int width, int height, Color color = 0x009900, double alphaMax = 0.5,
                    double delay = 0.5);

    void start();
    void stop();

private:
    void nextLeg();

    double _alpha;
    double _delay;
};

} // namespace game
