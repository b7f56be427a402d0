/*
 * Turns raw text or simple HTML into UTF-8 text plus the spans that are bold or coloured.
 * `fromHtml` first runs its input through `plain`, then `HtmlReader` consumes it from the front,
 * taking a tag, an entity or a single byte at a time. Tags only change the reader's bold depth and
 * colour stack, except for `br`, and `append` stamps that state on whatever is added.
 */
#include "platform/text/StyledText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform {
namespace {

constexpr auto NONE = std::string_view::npos;
// Counts the "&" and the ";" as well: "&#1114111;", the highest code point in decimal, is exactly
// 10 long.
constexpr std::size_t LONGEST_ENTITY = 10;
constexpr std::size_t COLOR_DIGITS = 6;

using Entity = std::pair<std::string_view, char32_t>;
constexpr Entity ENTITIES[] = {
    {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
};

// Succeeds only if the whole string is a number that fits 32 bits. Empty input, a sign or trailing
// characters, as in "12a", give nothing.
std::optional<std::uint32_t> parseUnsigned(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc{} && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    if (name.starts_with("#x") || name.starts_with("#X")) {
        return parseUnsigned(name.substr(2), 16);
    }
    if (name.starts_with('#')) {
        return parseUnsigned(name.substr(1), 10);
    }
    const auto found = std::ranges::find(ENTITIES, name, &Entity::first);
    return found == std::end(ENTITIES) ? std::nullopt : std::optional(found->second);
}

// Needs a "#" somewhere after the word "color", so a colour given by name yields nothing and the
// `font` tag keeps the surrounding colour.
std::optional<Color> colorOfTag(std::string_view tag) {
    const auto attribute = tag.find("color");
    const auto hash = attribute == NONE ? NONE : tag.find('#', attribute);
    return hash == NONE ? std::nullopt : parseUnsigned(tag.substr(hash + 1, COLOR_DIGITS), 16);
}

bool isLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

class HtmlReader {
public:
    explicit HtmlReader(std::string_view html) : _rest(html) {}

    StyledText read() && {
        while (!_rest.empty()) {
            if (!readTag() && !readEntity()) {
                // Characters of several bytes pass through one byte at a time. They come out
                // whole, because no byte of them can be mistaken for "<" or "&".
                append(_rest.substr(0, 1));
                _rest.remove_prefix(1);
            }
        }
        return std::move(_result);
    }

private:
    /// A "<" that opens no tag, as in "a < b", is text.
    bool readTag() {
        if (_rest.size() < 2 || _rest[0] != '<' || !(isLetter(_rest[1]) || _rest[1] == '/')) {
            return false;
        }
        const auto close = _rest.find('>');
        if (close == NONE) {
            return false;
        }
        std::string tag(_rest.substr(1, close - 1));
        // `applyTag` and `colorOfTag` compare in lower case. Setting bit 0x20 does that for ASCII
        // letters: "B", 0x42, becomes "b", 0x62.
        std::ranges::transform(tag, tag.begin(), [](char c) { return isLetter(c) ? static_cast<char>(c | 0x20) : c; });
        applyTag(tag);
        _rest.remove_prefix(close + 1);
        return true;
    }

    void applyTag(std::string_view tag) {
        // The search starts at 1 so that the slash of a closing tag stays in its name: "/b"
        // remains "/b", while "br/" gives "br".
        const auto name = tag.substr(0, tag.find_first_of(" \t\n/", 1));
        if (name == "br") {
            append("\n");
        } else if (name == "b") {
            ++_boldDepth;
        } else if (name == "/b" && _boldDepth > 0) {
            --_boldDepth;
        } else if (name == "font") {
            const auto color = colorOfTag(tag);
            // Pushes an entry even without a colour of its own, so that the matching "/font"
            // removes this one and not the enclosing tag's.
            _colors.push_back(color ? color : currentColor());
        } else if (name == "/font" && !_colors.empty()) {
            _colors.pop_back();
        }
    }

    bool readEntity() {
        const auto close = _rest[0] == '&' ? _rest.substr(0, LONGEST_ENTITY).find(';') : NONE;
        const auto letter = close == NONE ? std::nullopt : entityNamed(_rest.substr(1, close - 1));
        if (!letter) {
            return false;
        }
        // Decoded characters are not read again, so "&lt;b&gt;" shows as the text "<b>" and opens
        // no tag.
        append(fromCodePoints({&*letter, 1}));
        _rest.remove_prefix(close + 1);
        return true;
    }

    std::optional<Color> currentColor() const { return _colors.empty() ? std::nullopt : _colors.back(); }

    void append(std::string_view bytes) {
        const StyledText::Span span{_result.text.size(), _result.text.size() + bytes.size(), _boldDepth > 0,
                                    currentColor()};
        _result.text += bytes;
        if (!span.bold && !span.color) {
            return;
        }
        auto* last = _result.spans.empty() ? nullptr : &_result.spans.back();
        // Joins neighbours of the same style, so "ab" in bold, added byte by byte, becomes one
        // span from 0 to 2. Unstyled text gets no span at all.
        if (last && last->end == span.begin && last->bold == span.bold && last->color == span.color) {
            last->end = span.end;
        } else {
            _result.spans.push_back(span);
        }
    }

    // A view: the HTML must outlive the reader.
    std::string_view _rest;
    StyledText _result;
    int _boldDepth = 0;
    std::vector<std::optional<Color>> _colors;
};

} // namespace

// Turns "\r\n" and a lone "\r" into "\n". In "a\r\nb" the "\r" becomes "\n" and the "\n" after it
// is skipped. `previous` keeps the letter as it was read, or that test would miss the pair.
StyledText StyledText::plain(std::string_view text) {
    std::u32string letters;
    char32_t previous = 0;
    for (const char32_t letter : toCodePoints(text)) {
        if (letter != U'\n' || previous != U'\r') {
            letters += letter == U'\r' ? U'\n' : letter;
        }
        previous = letter;
    }
    return {fromCodePoints(letters), {}};
}

StyledText StyledText::fromHtml(std::string_view html) {
    // The temporary text lives until the end of this statement, so the reader's view stays valid
    // throughout `read`.
    return HtmlReader(plain(html).text).read();
}

} // namespace platform
