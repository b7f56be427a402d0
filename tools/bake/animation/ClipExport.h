// Drives the clip converter over a storyboard, to make the XML and the atlas of a clip.
#pragma once

#include "platform/data/Xml.h"
#include "tools/bake/animation/Storyboard.h"

namespace bake {

struct ExportedClip {
    Xml document;
    Bitmap atlas;
};

// Positions are in HD pixels whatever the scale of the pictures: the game makes up for it with its child scale.
ExportedClip exportClip(const Storyboard& storyboard, const std::string& name, double pictureScale);

} // namespace bake
