#pragma once

#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace game {

/// A burst of coins that flies to a currency counter, one coin after the other.
class GiveCurrency : public Sprite {
public:
    static constexpr EventType<> COMPLETE{"GiveCurrency.complete"};
    static constexpr int COINS = 10;

    /// The amount takes no part in the burst.
    GiveCurrency(int currency, int amount);

    /// The destination is in the widget's own coordinates.
    void play(Point destination);

protected:
    void setUp() override;

private:
    void onCoinArrived();

    int _currency;
    Point _destination;
    int _removed = 0;
};

} // namespace game
