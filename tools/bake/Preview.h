// Pictures for the artist's eye: one source drawn on a plain ground, or many on a contact sheet.
#pragma once

#include "platform/display/Bitmap.h"
#include "tools/bake/Files.h"

namespace bake {

class Findings;

struct PreviewOptions {
    Path content;
    std::vector<Path> sources; // SVG files, folders of them, and skeletons
    double zoom = 1;
    Color ground = 0x422032;
};

Bitmap drawPreview(const PreviewOptions& options, Findings& findings);

} // namespace bake
