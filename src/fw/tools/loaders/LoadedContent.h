#pragma once

#include "fw/Prelude.h"
#include "fw/tools/loaders/PackedBitmap.h"
#include "platform/data/Xml.h"

namespace platform {
class Sound;
} // namespace platform

namespace fw {

/// What a queue made of one file. Only the member of the file's kind is set, and none when it failed to load.
struct LoadedContent {
    Xml xml;
    PackedBitmap bitmap;
    Ref<Sound> sound;
    /// The root object of a library movie.
    Ref<Object> movie;
    /// A CSV file or a style sheet.
    std::string text;
    /// A gettext catalogue or a video.
    Bytes bytes;
};

} // namespace fw
