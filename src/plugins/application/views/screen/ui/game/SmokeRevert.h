// Flashes and puffs of smoke thrown out of the four sides of a card that has just changed holder, in the new holder's
// colour. It plays by itself and leaves nothing visible.
#pragma once

#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace game {

class SmokeRevert : public Sprite {
public:
    /// "green" or "pink".
    SmokeRevert(std::string color, double width, double height);

protected:
    void setUp() override;

private:
    void throwSide(int side, Point from);

    std::string _color;
    double _width;
    double _height;
};

} // namespace game
