#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

#include <array>

namespace game {

/// One reel of the lottery: five symbols in an order of its own, on two strips that roll down behind a window one
/// pitch a step, and stop on the symbol asked for after at least the given number of steps.
class UILotteryGrille : public BasicStUI {
public:
    static constexpr EventType<> ON_FINISH{"UIGrille.ON_FINISH"};
    static constexpr int SYMBOLS = 5;
    static constexpr double STEP_SECONDS = 0.1;

    UILotteryGrille(Ref<Node> dpo, int minSteps);

    void play(int symbol);

    /// The symbol in the middle of the window.
    int centredSymbol() const { return _order[static_cast<std::size_t>(_current)]; }
    /// How many steps a roll to that symbol takes.
    int stepsTo(int symbol) const;

protected:
    void _buildUI() override;

private:
    int positionOf(int symbol) const;
    void step();
    void onStripMoved();
    void wrapStrips();
    Ref<Sprite> makeStrip();

    int _minSteps;
    std::array<int, SYMBOLS> _order{0, 1, 2, 3, 4};
    double _pitch = 0;
    double _windowHeight = 0;
    std::array<Ref<Sprite>, 2> _strips;
    int _current = 0;
    int _target = 0;
    int _stepsLeft = 0;
    int _stripsMoving = 0;
};

} // namespace game
