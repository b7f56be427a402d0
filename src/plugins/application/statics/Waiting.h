// The three ways of making the player wait. None of them is counted: one release ends any number of holds.
#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// The overlay that dims the whole screen and takes its touches.
void showLoading();
void hideLoading();

/// The small spinner in the middle of the stage, which leaves touches alone.
void showSimpleLoading();
void hideSimpleLoading(Callback<> onHidden = {});

void setStageTouchable(bool touchable);

/// Ends all three, for a failure path.
void stopWaiting();

} // namespace game
