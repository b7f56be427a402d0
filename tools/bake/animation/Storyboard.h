// A skeleton's animation "play" as the game would show it, noted down frame by frame.
#pragma once

#include "tools/bake/Picture.h"

namespace bake {

struct Storyboard {
    static constexpr int FRAME_RATE = 60;

    // One slot showing one picture.
    struct Cel {
        std::string slot;
        std::size_t picture;
        Matrix matrix; // of the picture's top left corner, in HD pixels
        double alpha;
    };
    using Frame = std::vector<Cel>; // bottom first

    // `skeleton` holds an armature named `name`, whose slots show the given pictures.
    Storyboard(const Element& skeleton, const std::string& name, std::vector<Picture> atlas);

    Place place;
    std::vector<Picture> pictures;
    std::vector<Frame> frames;
};

// The skeleton with its positions in the pixels of another definition.
Element scaledSkeleton(Element skeleton, double scale);

} // namespace bake
