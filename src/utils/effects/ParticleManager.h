// The particle effects by folder. A system that it hands out still has to be added to a container, put on the display
// clock and started.
#pragma once

#include "core/Prelude.h"
#include "platform/ProcessState.h"
#include "platform/display/ParticleSystem.h"

namespace utils {

class ParticleLoader;

struct StaticParticle {
    static constexpr const char* FIREWORK = "firework";
    static constexpr const char* ELEMENT = "element";
    static constexpr const char* POTION = "potion";
    static constexpr const char* KEY = "key";
};

class ParticleManager {
public:
    using SystemCallback = Callback<Ref<ParticleSystem>>;

    static ParticleManager& getInstance();
    ParticleManager(const ParticleManager&) = delete;

    /// Reads the folder's files, known or not, and calls back with a new system.
    void loadParticle(const std::string& folder, SystemCallback callBack = {});
    /// A new system; null while the folder is not loaded.
    Ref<ParticleSystem> getParticle(const std::string& folder) const;
    /// Calls back with a new system: at once when the folder is loaded, else after loading it.
    void getOrLoadParticle(const std::string& folder, const SystemCallback& callBack);

    /// True from the start of its load.
    bool particleExist(const std::string& folder) const { return firstLoader(folder) != nullptr; }
    /// Frees the folder's description and texture.
    void removeParticle(const std::string& folder);

private:
    friend class platform::ProcessWide<ParticleManager>;
    ParticleManager() = default;

    Ref<ParticleLoader> firstLoader(const std::string& folder) const;

    std::vector<Ref<ParticleLoader>> _loaders;
};

} // namespace utils
