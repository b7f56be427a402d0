/*
 * Scatters coins at random in a box around the widget's origin as the widget grows from nothing,
 * then sends them to a destination one by one. Setup names each coin by index; the flight and the
 * arrival handler find them again by those names, so setup must come first. The last arrival
 * dispatches the completion event.
 */
#include "plugins/application/views/screen/ui/tutorial/GiveCurrency.h"

#include "platform/time/Random.h"
#include "utils/Toolkit.h"

#include <cmath>

namespace game {
namespace {

constexpr double HALF_BOX_WIDTH = 85;
constexpr double HALF_BOX_HEIGHT = 62.5;
constexpr double GROW_SECONDS = 0.2;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLIGHT_STAGGER = 0.1;

std::string coinName(int index) {
    return "credit" + std::to_string(index);
}

} // namespace

GiveCurrency::GiveCurrency(int currency, int) : _currency(currency) {}

void GiveCurrency::setUp() {
    Sprite::setUp();
    Random& random = Random::shared();
    for (int k = 0; k < COINS; ++k) {
        const Ref<Image> coin = addCenteredImage(this, "credit" + std::to_string(_currency));
        coin->setName(coinName(k));
        coin->setScale(random.real(0.5, 1));
        coin->setPosition(random.real(-HALF_BOX_WIDTH, HALF_BOX_WIDTH), random.real(-HALF_BOX_HEIGHT, HALF_BOX_HEIGHT));
        coin->setRotation(radians(random.real(0, 360)));
    }
    setScale(0);
    tween(this, GROW_SECONDS).to(prop::scale, 1);
}

void GiveCurrency::play(Point destination) {
    _destination = destination;
    // Coin k leaves 0.1 × k seconds after the call: the tenth starts at 0.9 s and lands at 1.4 s.
    for (int k = 0; k < COINS; ++k) {
        const Ref<Node> coin = childByName(coinName(k));
        if (!coin)
            continue;
        tween(coin, FLIGHT_SECONDS)
            .delay(FLIGHT_STAGGER * k)
            .to(prop::x, destination.x + std::abs(coin->x()))
            .to(prop::y, destination.y + std::abs(coin->y()))
            .to(prop::scale, 0)
            .onComplete(callback(&GiveCurrency::onCoinArrived));
    }
}

// Equal flights with staggered starts end in index order, so the count of arrivals so far is also
// the index of the coin to destroy.
void GiveCurrency::onCoinArrived() {
    if (const Ref<Node> coin = childByName(coinName(_removed)))
        UtilsDisplayGpu::destroyGpuUI(coin);
    ++_removed;
    if (_removed == COINS)
        dispatchEvent(COMPLETE);
}

} // namespace game
