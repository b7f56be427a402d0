#include "utils/ui/WhiskoraTheme.h"

#include "core/GpuAssets.h"
#include "fw/tools/system/ScaleFactor.h"
#include "platform/uikit/ScrollContainer.h"

namespace utils {
namespace {

/// 14 pixels of the HD picture, on the design canvas.
constexpr double THUMB_SLICE = 28;

} // namespace

void WhiskoraTheme::scrollContainerFactory(ScrollContainer& container) {
    const double slice = ScaleFactor::resize(THUMB_SLICE);
    if (const Ref<Texture> skin = GpuAssets::getTexture("verticaleScroll"))
        container.setThumbSkin(skin, slice, slice);
}

} // namespace utils
