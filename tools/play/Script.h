// A play script: one command a line, its words apart by blanks. Double quotes keep blanks in a word, and a "#" that
// starts a word starts a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// A step went wrong. Throw it from a command, with a sentence that helps to find out why.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Step {
    int line = 0;
    std::string command;
    /// With their quotes, which tell a shown text from a name.
    std::vector<std::string> arguments;

    /// An argument without its quotes.
    std::string text(std::size_t index) const;
    /// The arguments from `index` on, without their quotes, as one text.
    std::string rest(std::size_t index = 0) const;
    /// Fails the step when the argument is no number.
    double number(std::size_t index) const;
    /// `fallback` when the argument was left out.
    double number(std::size_t index, double fallback) const;
    /// The value of an argument written `name=value`, or `fallback`.
    std::string setting(std::string_view name, std::string_view fallback = {}) const;

    std::string toString() const;
};

std::vector<Step> parseScript(std::string_view source);

/// Splits at the separators that are outside double quotes, and drops empty pieces.
std::vector<std::string> splitOutsideQuotes(std::string_view text, std::string_view separators);

/// Removes double quotes, and the backslash of \" and \\.
std::string unquoted(std::string_view word);

} // namespace play
