/*
 * Chooses one of three texture sets by stage width and turns design lengths into stage lengths.
 * `resize` divides by the set's texture factor, then by a scale factor that is computed on the
 * first request and shared by later calls, whatever stage they pass.
 */
#include "fw/tools/system/ScaleFactor.h"

#include "platform/ProcessState.h"
#include "platform/display/Display.h"

namespace fw {
namespace {

struct Definition {
    const char* textureType;
    double width;
    double height;
    int textureFactor;
};

constexpr Definition SD{"SD", 480, 320, 4};
constexpr Definition HD{"HD", 960, 640, 2};
constexpr Definition XHD{"XHD", 1920, 1280, 1};

std::optional<double> firstScaleFactor;
const bool kept = (platform::ProcessState::keep(firstScaleFactor), true);

PixelSize sizeOf(const Stage* stage) {
    return (stage ? *stage : Display::stage()).stageSize();
}

// Only the width decides: 479 gives SD, 480 to 1919 HD, and 1920 or more XHD.
const Definition& definitionOf(const Stage* stage) {
    const int width = sizeOf(stage).width;
    return width < SD.width ? SD : width < XHD.width ? HD : XHD;
}

} // namespace

std::string ScaleFactor::findTextureType(const Stage* stage) {
    return definitionOf(stage).textureType;
}

int ScaleFactor::findTextureFactor(const Stage* stage) {
    return definitionOf(stage).textureFactor;
}

double ScaleFactor::findScaleFactor(const Stage* stage) {
    if (!firstScaleFactor) {
        const Definition& reference = definitionOf(stage);
        const PixelSize size = sizeOf(stage);
        // The side with less room to spare sets the scale. For 1024 by 768 against HD, 64 is less
        // than 128, so the scale is 960 / 1024 = 0.9375, and `resize(1920)` gives 1920 / 2 /
        // 0.9375 = 1024.
        const bool widthIsTighter = size.width - reference.width < size.height - reference.height;
        firstScaleFactor = widthIsTighter ? reference.width / size.width : reference.height / size.height;
    }
    return *firstScaleFactor;
}

double ScaleFactor::resize(double size, const Stage* stage) {
    return size / findTextureFactor(stage) / findScaleFactor(stage);
}

} // namespace fw
