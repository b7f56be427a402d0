// The game's outline fonts and bitmap fonts by id. The two kinds share their ids.
#pragma once

#include "core/Prelude.h"
#include "platform/ProcessState.h"
#include "platform/text/FontFace.h"

#include <map>
#include <variant>

namespace utils {

class FontsManager {
public:
    static FontsManager& getInstance();
    FontsManager(const FontsManager&) = delete;

    /// `family` is a name that `findFontFace` knows; by default the id itself.
    void addFont(const std::string& name, const std::string& family = {});
    void addBitmapFont(const std::string& name, Ref<BitmapFont> bitmapFont);

    /// Each is null when no font of its kind has the id.
    const FontFace* getFont(const std::string& name) const;
    Ref<BitmapFont> getBitmapFont(const std::string& name) const;
    /// The family of an outline font, as text formats name it; empty when there is none.
    std::string getFontName(const std::string& id) const;

private:
    friend class platform::ProcessWide<FontsManager>;
    FontsManager() = default;

    template <class Kind>
    const Kind* find(const std::string& id) const;

    std::map<std::string, std::variant<std::string, Ref<BitmapFont>>> _fonts;
};

} // namespace utils
