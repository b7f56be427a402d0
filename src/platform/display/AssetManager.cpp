/*
 * Keeps textures and atlases in two separate maps and looks a texture up first by its own entry,
 * then through the atlases. Whatever is still held when the manager is torn down gets destroyed
 * with it, so a texture that must outlive it has to be removed first without disposal.
 */
#include "platform/display/AssetManager.h"

#include "platform/Report.h"

namespace platform {
namespace {

// Gives null for an unknown name, where indexing the map would need a key string and add an entry.
template <class Map>
typename Map::mapped_type entryOf(const Map& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

// An unknown name is ignored. Without disposal only the manager's reference goes, and other
// holders can keep using the object.
template <class Map>
void removeEntry(Map& entries, std::string_view name, bool dispose) {
    const auto found = entries.find(name);
    if (found == entries.end())
        return;
    if (dispose)
        found->second->destroy();
    entries.erase(found);
}

} // namespace

void AssetManager::addTexture(const std::string& name, Ref<Texture> texture) {
    if (!texture)
        return;
    // A texture that already has a name keeps it, even if it differs from the key.
    if (texture->name().empty())
        texture->setName(name);
    _textures[name] = std::move(texture);
}

void AssetManager::removeTexture(std::string_view name, bool dispose) {
    removeEntry(_textures, name, dispose);
}

Ref<Texture> AssetManager::findTexture(std::string_view name) const {
    Ref<Texture> texture = entryOf(_textures, name);
    // Atlases are searched in the order of their names, and the first one with a match wins.
    for (auto atlas = _atlases.begin(); !texture && atlas != _atlases.end(); ++atlas)
        texture = atlas->second->findTexture(name);
    return texture;
}

Ref<Texture> AssetManager::getTexture(std::string_view name) const {
    Ref<Texture> texture = findTexture(name);
    if (!texture)
        report(Problem::MissingTexture, std::string(name));
    return texture;
}

void AssetManager::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    if (atlas)
        _atlases[name] = std::move(atlas);
}

void AssetManager::removeTextureAtlas(std::string_view name, bool dispose) {
    removeEntry(_atlases, name, dispose);
}

Ref<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return entryOf(_atlases, name);
}

void AssetManager::tearDown() {
    // The map is emptied before its textures are destroyed, so a lookup made meanwhile finds no
    // half-destroyed entry.
    for (const auto& [name, texture] : std::exchange(_textures, {}))
        texture->destroy();
    for (const auto& [name, atlas] : std::exchange(_atlases, {}))
        atlas->destroy();
    Object::tearDown();
}

} // namespace platform
