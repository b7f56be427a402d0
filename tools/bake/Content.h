// The sources of the content folder, read and each checked by itself. What is missing is simply absent.
#pragma once

#include "tools/bake/Layouts.h"
#include "tools/bake/Picture.h"
#include "tools/bake/SvgLibrary.h"
#include "tools/bake/Texts.h"

namespace bake {

struct Content {
    Content(Path root, Findings& findings);

    Path folder;
    SvgLibrary parts;
    std::map<std::string, std::vector<Picture>> atlases; // by name, each sorted by region name
    std::vector<Picture> zones;
    std::map<std::string, Picture> images;    // by the path of their PNG in the output
    std::map<std::string, Element> skeletons; // by name, which is also that of their atlas
    Layouts layouts;
    Texts texts;
    std::map<std::string, Element> documents; // the XML files of data/, by their path in it
};

inline constexpr int RAT_ATLASES = 5;

} // namespace bake
