// The visible nodes written out, a line each, indented under their parents:
//
//     btnPlay:Sprite 360,400 240x80 untouchable
//       Image 360,400 240x80 [bouton65Vert]
//       label:TextField 372,408 216x56 "Play"
#pragma once

#include <string>

namespace platform {
class Node;
}

namespace play {

std::string treeOf(platform::Node& node);
/// The stage and the overlay.
std::string wholeTree();

/// The texts in sight, quoted, on one line.
std::string textsInSight();

} // namespace play
