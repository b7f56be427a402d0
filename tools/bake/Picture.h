// One picture of the content, composed and ready to be drawn at any size.
#pragma once

#include "platform/display/Bitmap.h"
#include "tools/bake/Element.h"

namespace bake {

class Findings;
class SvgLibrary;

struct Size {
    int width = 0;
    int height = 0;
};

struct Picture {
    std::string name;
    Place place;
    std::string svg;
    double width = 0; // in HD pixels, like the pivot
    double height = 0;
    std::optional<Point> pivot = {};
    // Of a picture of its own: "png", or "atf" for one that must unpack at once.
    std::string format = "png";

    Size sizeAt(double scaleX, double scaleY) const;
    // Stretched to fill that size.
    Bitmap render(Size size) const;
};

// The picture that an <svg> element describes, or one for each of its frames; and, for an <svg> with
// `data-margin="NAME"`, the picture NAME: the same at half its size, without the elements marked `data-landmark`.
std::vector<Picture> composePictures(const std::string& name, Element svg, const SvgLibrary& parts);

// The pictures of these files, in their order. A faulty file is noted and left out.
std::vector<Picture> loadPictures(const std::vector<Path>& files, const SvgLibrary& parts, Findings& findings);

} // namespace bake
