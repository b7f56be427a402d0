/*
 * Multiplies sizes by the factors that DisplayScale holds at the time of the call.
 */
#include "utils/ui/Sizes.h"

#include "core/DisplayScale.h"
#include "platform/display/Image.h"

namespace utils {
namespace {

constexpr double FULL_RAT_HEIGHT = 134;

} // namespace

double convertSize(double size) {
    return size * DisplayScale::scaleFactor;
}

double convertFactor(double value) {
    return convertSize(value) / DisplayScale::contentScaleFactor;
}

Ref<Image> resizeRat(Ref<Image> img, double ownerSize) {
    // With a scaleFactor of 2 a full rat is 268 high, so an ownerSize of 67 multiplies the present
    // scale by 0.25.
    const double factor = ownerSize / convertSize(FULL_RAT_HEIGHT);
    img->setScale(img->scaleX() * factor, img->scaleY() * factor);
    return img;
}

} // namespace utils
