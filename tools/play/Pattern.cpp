/*
 * Matches a text against a pattern one star at a time, by recursion, and folds a text's blanks
 * into single spaces.
 */
#include "tools/play/Pattern.h"

#include "platform/data/Strings.h"

namespace play {

bool matches(std::string_view pattern, std::string_view text) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == text;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    // Going as far as the text's end lets a star stand for nothing: "Wel*" matches "Wel" with
    // `resume` at 3.
    for (std::size_t resume = star; resume <= text.size(); ++resume) {
        if (matches(pattern.substr(star + 1), text.substr(resume))) {
            return true;
        }
    }
    return false;
}

std::string onOneLine(std::string_view text) {
    auto words = platform::split(platform::replaceAll(platform::replaceAll(text, "\u00A0", " "), "\n", " "), " ");
    std::erase(words, "");
    return platform::join(words, " ");
}

} // namespace play
