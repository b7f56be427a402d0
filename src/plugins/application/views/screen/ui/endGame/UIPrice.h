// An amount with its currency's icon after it, drawn as one batch.
#pragma once

#include "core/SpriteRemovable.h"
#include "platform/display/Color.h"
#include "plugins/application/Prelude.h"

namespace game {

class UIPrice : public SpriteRemovable {
public:
    static constexpr double NO_LIMIT = -1;

    /// `type` 1 is pills, 2 the cheese coins. A maximum height scales the icon to it.
    UIPrice(int price, int type, Color color, int size = 14, double maxWidth = NO_LIMIT, double maxHeight = NO_LIMIT,
            std::string sign = {});

    int price() const { return _price; }

protected:
    void setUp() override;

private:
    int _price;
    int _type;
    Color _color;
    int _size;
    double _maxWidth;
    double _maxHeight;
    std::string _sign;
};

} // namespace game
