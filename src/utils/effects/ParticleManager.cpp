/*
 * Keeps a list of loaders and answers requests for a folder from the first one listed for it. A
 * request that finds nothing ready adds another loader, which calls back when its files are read.
 */
#include "utils/effects/ParticleManager.h"

#include "platform/ProcessState.h"

#include "utils/effects/ParticleLoader.h"

#include <algorithm>

namespace utils {
namespace {

std::string pathOf(const std::string& folder) {
    return "particules/" + folder;
}

} // namespace

ParticleManager& ParticleManager::getInstance() {
    static platform::ProcessWide<ParticleManager> instance;
    return *instance;
}

void ParticleManager::loadParticle(const std::string& folder, SystemCallback callBack) {
    // Only a folder's first loader is asked again, so the others need not pile up once they have answered.
    const Ref<ParticleLoader> first = firstLoader(folder);
    // Loaders still reading stay, as their callbacks are yet to come. With A1 and A2 loaded and A3
    // reading, A2 goes and the new one joins A1 and A3.
    std::erase_if(_loaders, [&](const Ref<ParticleLoader>& loader) {
        return loader != first && loader->isLoaded() && loader->folder() == pathOf(folder);
    });
    _loaders.push_back(make<ParticleLoader>(pathOf(folder)));
    _loaders.back()->load(std::move(callBack));
}

Ref<ParticleSystem> ParticleManager::getParticle(const std::string& folder) const {
    const Ref<ParticleLoader> loader = firstLoader(folder);
    return loader ? loader->getParticleInstance() : nullptr;
}

// A ready effect calls back before this returns, any other later. Two requests made before the
// first has loaded start two loaders, each with its own callback.
void ParticleManager::getOrLoadParticle(const std::string& folder, const SystemCallback& callBack) {
    if (const Ref<ParticleSystem> system = getParticle(folder))
        callBack(system);
    else
        loadParticle(folder, callBack);
}

// Frees the first loader's description and texture but leaves it in the list, so `getParticle`
// then gives null for this folder.
void ParticleManager::removeParticle(const std::string& folder) {
    if (const Ref<ParticleLoader> loader = firstLoader(folder))
        loader->dispose();
}

Ref<ParticleLoader> ParticleManager::firstLoader(const std::string& folder) const {
    // The search runs in order of adding and compares whole paths, so "fire" is looked up as
    // "particules/fire".
    const auto found = std::ranges::find(_loaders, pathOf(folder), &ParticleLoader::folder);
    return found == _loaders.end() ? nullptr : *found;
}

} // namespace utils
