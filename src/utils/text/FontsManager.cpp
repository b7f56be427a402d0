/*
 * Keeps one map from an id to either a family name or a bitmap font, so adding a font under a used
 * id replaces the earlier one, whatever its kind.
 */
#include "utils/text/FontsManager.h"

#include "platform/ProcessState.h"

#include "fw/tools/loggers/Log.h"

namespace utils {

FontsManager& FontsManager::getInstance() {
    static platform::ProcessWide<FontsManager> instance;
    return *instance;
}

template <class Kind>
const Kind* FontsManager::find(const std::string& id) const {
    const auto found = _fonts.find(id);
    // An id of the other kind gives null, just like an unknown id, because get_if checks which
    // kind is held.
    return found == _fonts.end() ? nullptr : std::get_if<Kind>(&found->second);
}

void FontsManager::addFont(const std::string& name, const std::string& family) {
    _fonts[name] = family.empty() ? name : family;
}

void FontsManager::addBitmapFont(const std::string& name, Ref<BitmapFont> bitmapFont) {
    _fonts[name] = std::move(bitmapFont);
}

const FontFace* FontsManager::getFont(const std::string& name) const {
    const auto* const family = find<std::string>(name);
    return family ? &findFontFace(*family) : nullptr;
}

Ref<BitmapFont> FontsManager::getBitmapFont(const std::string& name) const {
    const auto* const font = find<Ref<BitmapFont>>(name);
    return font ? *font : nullptr;
}

std::string FontsManager::getFontName(const std::string& id) const {
    // Logged only when neither kind has the id; a bitmap font's id gives an empty name without a
    // message.
    if (!_fonts.contains(id))
        Log::d("Penser à instancier la font " + id, this);
    const auto* const family = find<std::string>(id);
    return family ? *family : "";
}

} // namespace utils
