#pragma once

#include <string>
#include <string_view>

namespace game {

/// One line of a boss's dialog, written "text", "text*action" or "text*action*id".
struct DialogLine {
    /// The name goes in last, so that nothing in it can pass for an action or a gendered group.
    static DialogLine read(std::string_view written, std::string_view playerName, bool playerIsFemale);

    /// Empty when the line has no bubble.
    std::string text;
    std::string action;
    /// The card or the boss that the action shows.
    std::string id;

    bool operator==(const DialogLine&) const = default;
};

} // namespace game
