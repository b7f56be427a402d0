// Reads what is in sight into the layout's rules (LayoutCheck.h), for `expect-layout`.
#pragma once

#include "tools/play/LayoutCheck.h"

namespace play {

class Player;
struct Step;

/// The texts and pictures in sight now, the grounds, and the tutorial's step if one waits.
SeenLayout seenLayout();

/// Fails with every fault that the rules find on the screen as it is now.
void expectLayout(Player& player, const Step& step);

} // namespace play
