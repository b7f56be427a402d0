// The pieces of a clip's XML that objects and frames share.
#pragma once

#include "clips/ClipError.h"
#include "platform/data/Xml.h"
#include "platform/display/Geometry.h"

namespace clips {

struct ObjectType {
    static constexpr std::string_view MOVIE_CLIP = "movie clip";
    static constexpr std::string_view SPRITE = "sprite";
    static constexpr std::string_view IMAGE = "image";
};

/// The transparent border, in pixels, that the converter puts around each picture and the importer leaves out.
inline constexpr int PICTURE_BORDER = 1;

/// From the element's `transform`, else from its `position`, else the identity.
Matrix readPlacement(const Xml& element);

/// Adds `alpha` and `transform`, each only when it changes something.
void writePlacement(Xml element, const Matrix& matrix, double alpha);

/// The first child of that name. Throws when there is none.
Xml requireChild(const Xml& element, const std::string& name);

/// The attribute as an index into a list of that size. Throws when it lies outside.
std::size_t readIndex(const Xml& element, const std::string& attribute, std::size_t size);

} // namespace clips
