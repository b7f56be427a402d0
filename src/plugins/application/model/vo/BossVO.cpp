/*
 * Releases what a boss record holds when it is destroyed: the two pictures, then texts and cards,
 * and the base class last.
 */
#include "plugins/application/model/vo/BossVO.h"

#include "platform/display/Container.h"
#include "platform/display/Texture.h"

namespace game {

void BossVO::tearDown() {
    destroyAndReset(portrait);
    destroyAndReset(display);
    for (std::string* text : {&name, &description, &objectif, &victoryType, &gender})
        text->clear();
    cartes.clear();
    cardReward = nullptr;
    Object::tearDown();
}

} // namespace game
