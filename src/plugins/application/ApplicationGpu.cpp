/*
 * Loads the first atlases one after another, then has `ManagerRats` load its own, and finally
 * creates and starts the context. `prepareAtlas` passes itself on as the callback with the next
 * index, so each call finishes the atlas before it and asks for the next.
 */
#include "plugins/application/ApplicationGpu.h"

#include "core/GpuAssets.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "plugins/application/Application.h"
#include "plugins/application/ApplicationContext.h"
#include "utils/loader/ManagerRats.h"

namespace game {
namespace {

constexpr std::array FIRST_ATLASES{"navigation", "cards", "popup", "pushPopup"};
constexpr int FIRST_PROGRESS = 50;
constexpr int PROGRESS_PER_ATLAS = 10;

} // namespace

void ApplicationGpu::tearDown() {
    // The context goes first, while the root that it refers to still stands.
    destroyAndReset(_context);
    Sprite::tearDown();
}

void ApplicationGpu::prepareAtlas(std::size_t index) {
    // The first atlases serve every screen, for the whole run: their files are not needed again once they are up.
    if (index > 0) {
        if (const auto atlas = GpuAssets::getTextureAtlas(FIRST_ATLASES[index - 1])) {
            atlas->texture()->markLasting();
            GpuAssets::removeByteATF(FIRST_ATLASES[index - 1]);
        }
    }
    // The progress runs 50, 60, 70, 80, and 90 when all four are done.
    PublicChannel::getInstance().callEvent(PublicChannel::UPDATE_PRELOADER,
                                           FIRST_PROGRESS + PROGRESS_PER_ATLAS * static_cast<int>(index));
    // The index is now one past the last atlas, so this must return before the array is read
    // below.
    if (index == FIRST_ATLASES.size())
        return ManagerRats::getInstance().initialize(1, ManagerRats::nAtlas, callback(&ApplicationGpu::createContext),
                                                     failToStart);
    const std::string name = FIRST_ATLASES[index];
    GpuAssets::getTextureAtlasAsync(name, callback(&ApplicationGpu::prepareAtlas, index + 1),
                                    {.onFailure = [name] { failToStart(name + ".atf"); }});
}

void ApplicationGpu::createContext() {
    _context = make<ApplicationContext>(refOf(this));
    _context->startup();
}

} // namespace game
