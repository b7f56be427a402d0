// The few content files that are needed before, or apart from, the loading queue. They are read at once.
#pragma once

#include "platform/data/Xml.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Image;
}

namespace game {

/// A missing or damaged file is reported, and gives an empty picture or the absent element.
/// A picture is a PNG, or an ".atf" file.
Ref<Image> embeddedImage(std::string_view url);
Xml embeddedXml(std::string_view url);

/// The picture of both spinners, with its pivot in the middle.
Ref<Image> makeSpinnerImage();

} // namespace game
