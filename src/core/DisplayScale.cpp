/*
 * Picks one of three texture definitions by the stage's width and derives the shared scales from
 * it. Widgets read the results as plain static values, so `measure` has to run before they do.
 */
#include "core/DisplayScale.h"

#include "platform/ProcessState.h"
#include <algorithm>

namespace core {
namespace {

constexpr double BASE_WIDTH = 480;
constexpr double BASE_HEIGHT = 320;

struct Definition {
    const char* name;
    int factor;
};

constexpr Definition SD{TextureType::SD, 1};
constexpr Definition HD{TextureType::HD, 2};
constexpr Definition XHD{TextureType::XHD, 4};

Definition definitionFor(double stageWidth) {
    if (stageWidth < BASE_WIDTH)
        return SD;
    // HD covers widths from 480 up to, but not including, 1920.
    return stageWidth < BASE_WIDTH * XHD.factor ? HD : XHD;
}

} // namespace

void DisplayScale::measure(double stageWidth, double stageHeight, double fullScreenHeight) {
    const Definition definition = definitionFor(stageWidth);
    textureType = definition.name;
    scaleFactor = definition.factor;
    ratioXHDToCurrent = static_cast<double>(definition.factor) / XHD.factor;
    scale = stageWidth / BASE_WIDTH;
    scaleHeight = stageHeight / BASE_HEIGHT;
    // A 480 x 320 stage on a screen 320 high is HD: 320 * 2 / 320 gives 2. `scale` is 1 and 1 / 2
    // is not above 1, so `coef` falls back to 1.
    contentScaleFactor = std::max(1.0, BASE_HEIGHT * definition.factor / fullScreenHeight);
    coef = scale / contentScaleFactor > 1 ? scale / contentScaleFactor : scale;
}

namespace {

// The comma yields true, so that the call can run as the initializer of a constant.
const bool kept =
    (platform::ProcessState::keep(DisplayScale::textureType, DisplayScale::scale, DisplayScale::scaleHeight,
                                  DisplayScale::scaleFactor, DisplayScale::contentScaleFactor, DisplayScale::coef,
                                  DisplayScale::ratioXHDToCurrent),
     true);

} // namespace

} // namespace core
