// Turns a picture's source into plain, self-contained SVG: parts copied in, classes and variables worked out,
// animations frozen at one time. The result holds only what the picture uses, so it changes only when the picture's
// look may.
#pragma once

#include <string>

namespace bake {

struct Element;
class SvgLibrary;

// `own` is the library that holds `picture`; `time` runs from 0 (first frame) to 1 (last).
std::string composeSvg(const Element& picture, const SvgLibrary& own, const SvgLibrary& shared, double time);

} // namespace bake
