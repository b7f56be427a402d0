// What the game does when one of its own files cannot be used and it cannot go on without it.
#pragma once

#include <string>

namespace core {

/// Names the file in a dialog whose one button ends the game.
void failToGoOn(const std::string& file);

} // namespace core
