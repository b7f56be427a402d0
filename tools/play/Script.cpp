/*
 * Turns script text into steps and reads their arguments. parseScript cuts lines into words that
 * keep their quotes and backslashes, and text, rest and setting remove them only when asked. That
 * lets toString show the words as they were written.
 */
#include "tools/play/Script.h"

#include "platform/data/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {

std::vector<std::string> splitOutsideQuotes(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    bool escaped = false;
    for (const char letter : text) {
        if (!quoted && separators.find(letter) != std::string_view::npos) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += letter;
        // An escaped quote does not open or close a quotation.
        quoted = quoted != (letter == '"' && !escaped);
        escaped = letter == '\\' && !escaped;
    }
    // Runs of separators leave empty pieces, which go here. A written "" survives, because its
    // quotes are still part of the piece.
    std::erase(pieces, "");
    return pieces;
}

std::string unquoted(std::string_view word) {
    std::string text;
    bool escaped = false;
    for (const char letter : word) {
        // For a\"b the backslash is dropped and the quote after it kept, giving a"b.
        if (escaped || (letter != '"' && letter != '\\')) {
            text += letter;
        }
        escaped = letter == '\\' && !escaped;
    }
    return text;
}

std::vector<Step> parseScript(std::string_view source) {
    std::vector<Step> steps;
    int number = 0;
    for (const std::string& line : platform::split(source, "\n")) {
        ++number;
        const auto words = splitOutsideQuotes(line, " \t\r");
        // A word that opens with a quote, such as "#5", is no comment.
        const auto comment = std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); });
        // Equal for a blank line and for one that is all comment. Such lines make no step but
        // still count in number.
        if (comment != words.begin()) {
            steps.push_back({number, words.front(), {words.begin() + 1, comment}});
        }
    }
    return steps;
}

std::string Step::text(std::size_t index) const {
    // A missing argument throws std::out_of_range.
    return unquoted(arguments.at(index));
}

std::string Step::rest(std::size_t index) const {
    std::vector<std::string> words;
    for (; index < arguments.size(); ++index) {
        words.push_back(text(index));
    }
    return platform::join(words, " ");
}

double Step::number(std::size_t index) const {
    const auto value = platform::parseNumber(arguments.at(index));
    if (!value) {
        throw StepFailure(fmt::format("{} is not a number", arguments[index]));
    }
    return *value;
}

double Step::number(std::size_t index, double fallback) const {
    // The fallback covers only a missing argument; one that is present but no number still throws.
    return index < arguments.size() ? number(index) : fallback;
}

std::string Step::setting(std::string_view name, std::string_view fallback) const {
    const std::string prefix = fmt::format("{}=", name);
    // Matched against the word as written, so quotes belong after the equals sign: to="a b" gives
    // a b. The first match wins.
    const auto found = std::ranges::find_if(arguments, [&](const auto& word) { return word.starts_with(prefix); });
    return found == arguments.end() ? std::string(fallback) : unquoted(found->substr(prefix.size()));
}

std::string Step::toString() const {
    return arguments.empty() ? command : fmt::format("{} {}", command, platform::join(arguments, " "));
}

} // namespace play
