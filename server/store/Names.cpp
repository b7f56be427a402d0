#include "server/store/Names.h"

#include "platform/data/Strings.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace server {
namespace {

struct GlibFree {
    void operator()(gchar* text) const { g_free(text); }
};

using GlibText = std::unique_ptr<gchar, GlibFree>;

/// Characters that draw nothing although their category says otherwise: fillers that count as letters, joiners and
/// selectors that count as marks, the blank braille pattern.
constexpr std::pair<gunichar, gunichar> INVISIBLE[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2800, 0x2800},
    {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

/// Controls, formats (the zero-width and direction characters among them), unassigned and private characters, and
/// every separator but the plain space, which looks like one and is not.
constexpr GUnicodeType REFUSED_TYPES[] = {
    G_UNICODE_CONTROL,   G_UNICODE_FORMAT,         G_UNICODE_UNASSIGNED,          G_UNICODE_PRIVATE_USE,
    G_UNICODE_SURROGATE, G_UNICODE_LINE_SEPARATOR, G_UNICODE_PARAGRAPH_SEPARATOR, G_UNICODE_SPACE_SEPARATOR,
};

constexpr GUnicodeType MARKS[] = {G_UNICODE_SPACING_MARK, G_UNICODE_ENCLOSING_MARK, G_UNICODE_NON_SPACING_MARK};

template <typename List, typename Item>
bool holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != std::end(list);
}

bool isInvisible(gunichar character) {
    return std::ranges::any_of(
        INVISIBLE, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

bool isRefused(gunichar character) {
    return character != ' ' && (isInvisible(character) || holds(REFUSED_TYPES, g_unichar_type(character)));
}

/// Neither a space nor a mark, which draws only on what it follows.
bool isVisible(gunichar character) {
    return character != ' ' && !holds(MARKS, g_unichar_type(character));
}

std::optional<std::string> normalised(std::string_view text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::nullopt;
    const GlibText normal(g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_NFC));
    return normal ? std::optional<std::string>(normal.get()) : std::nullopt;
}

/// Without spaces around it, and with one between its words.
std::string spaced(std::string_view text) {
    std::vector<std::string> words = platform::split(text, " ");
    std::erase(words, std::string());
    return platform::join(words, " ");
}

std::vector<gunichar> charactersOf(const std::string& text) {
    std::vector<gunichar> characters;
    for (const gchar* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at))
        characters.push_back(g_utf8_get_char(at));
    return characters;
}

/// Latin letters beside Cyrillic or Greek ones, in one word, are there to pass for another name.
bool mixesLookAlikeScripts(const std::vector<gunichar>& word) {
    bool latin = false;
    bool other = false;
    for (const gunichar character : word) {
        const GUnicodeScript script = g_unichar_get_script(character);
        latin = latin || script == G_UNICODE_SCRIPT_LATIN;
        other = other || script == G_UNICODE_SCRIPT_CYRILLIC || script == G_UNICODE_SCRIPT_GREEK;
    }
    return latin && other;
}

bool anyWordMixesScripts(const std::string& name) {
    return std::ranges::any_of(platform::split(name, " "),
                               [](const std::string& word) { return mixesLookAlikeScripts(charactersOf(word)); });
}

} // namespace

std::optional<std::string> fitName(std::string_view name) {
    const std::optional<std::string> normal = normalised(name);
    if (!normal)
        return std::nullopt;
    const std::string fit = spaced(*normal);
    const std::vector<gunichar> characters = charactersOf(fit);
    if (characters.size() > MAX_NAME_LENGTH || std::ranges::any_of(characters, isRefused) ||
        std::ranges::none_of(characters, isVisible) || anyWordMixesScripts(fit))
        return std::nullopt;
    return fit;
}

std::string nameKey(std::string_view name) {
    const std::optional<std::string> normal = normalised(name);
    if (!normal)
        return std::string(name);
    const std::string fit = spaced(*normal);
    const GlibText folded(g_utf8_casefold(fit.data(), static_cast<gssize>(fit.size())));
    return normalised(folded.get()).value_or(fit);
}

} // namespace server
