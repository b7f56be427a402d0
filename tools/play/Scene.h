// The display trees as a script sees them: what each node is called, what it shows, and where on screen.
#pragma once

#include "platform/display/Caption.h"
#include "platform/display/Node.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace play {

/// The game's stage, then the overlay.
std::vector<platform::Node*> roots();
platform::Rect screenRect();

/// Empty for a node that is no container.
const std::vector<platform::Ref<platform::Node>>& childrenOf(const platform::Node& node);
/// True for the node itself too.
bool isWithin(const platform::Node& node, const platform::Node& ancestor);

/// Without its namespace.
const std::string& classNameOf(const platform::Node& node);
std::string classNameOf(const std::type_info& type);
/// The names, or else classes, from the root down, as a target: "MapScreen.header.btnShop".
std::string pathOf(const platform::Node& node);

/// The texts that the node itself shows, and the names of its textures, each with its place in stage coordinates.
std::vector<platform::Caption> textsOf(platform::Node& node);
std::vector<platform::Caption> picturesOf(const platform::Node& node);

/// The node's alpha times those of its ancestors.
double opacityOf(const platform::Node& node);
/// What the screen and the clip rectangles above the node leave of a rectangle in stage coordinates.
platform::Rect partInSight(const platform::Node& node, const platform::Rect& bounds);

/// "x,y WxH" in whole pixels.
std::string toText(const platform::Rect& bounds);

} // namespace play
