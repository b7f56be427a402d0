// Which screens, popups, alerts and toasts the layout check has judged. A run that the environment gives a record file
// (WHISKORA_LAYOUT_RECORD) writes there, after each check that passes, a line for each class that showed something
// judged: its language, its size and the class. The test `layout.coverage` compares them with the classes that the
// code declares (tests/layout/coverage.cmake), so that a new screen or popup without a tour fails.
#pragma once

#include "platform/display/Node.h"

#include <string>
#include <vector>

namespace play {

/// The class of what a container shows: a popup's own for the sprite that it is built in, otherwise the node's.
std::string shownClassOf(const platform::Node& node);

/// Empties the run's record, before its first restart.
void startLayoutRecord();
/// Adds the classes that a check found without a fault.
void recordLayoutClasses(const std::vector<std::string>& classes);

} // namespace play
