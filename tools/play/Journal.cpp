/*
 * Collects the problems reported and the sounds played while a script runs, each with the line of
 * the step that first caused it. Listeners fill the two lists, and the script's checks strike out
 * what they expected, so what remains among the problems is unexpected.
 */
#include "tools/play/Journal.h"

#include "platform/audio/Mixer.h"
#include "tools/play/Pattern.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {
namespace {

// The pattern may match anywhere in the text: "texture" becomes "*texture*" and finds "missing
// texture: btnPlay".
bool holds(const std::string& text, const std::string& pattern) {
    return matches("*" + pattern + "*", text);
}

bool strikeOut(std::vector<Journal::Entry>& entries, const std::string& pattern) {
    return std::erase_if(entries, [&](const Journal::Entry& entry) { return holds(entry.text, pattern); }) > 0;
}

} // namespace

void Journal::setUp() {
    platform::problems().add(callback(&Journal::onProblem));
    platform::Mixer::played().add(callback(&Journal::onSound));
}

void Journal::allow(const std::string& pattern) {
    // Kept for problems still to come, while the next line drops those already noted.
    _allowed.push_back(pattern);
    strikeOut(_problems, pattern);
}

bool Journal::takeProblem(const std::string& pattern) {
    return strikeOut(_problems, pattern);
}

bool Journal::takeSound(const std::string& pattern) {
    return strikeOut(_sounds, pattern);
}

std::optional<std::string> Journal::takeSoundHeard(const std::string& pattern) {
    const auto heard = std::ranges::find_if(_sounds, [&](const Entry& entry) { return holds(entry.text, pattern); });
    if (heard == _sounds.end())
        return std::nullopt;
    // Copied before striking out, which erases the entry that heard points to.
    std::string url = heard->text;
    strikeOut(_sounds, pattern);
    return url;
}

void Journal::onProblem(platform::Problem problem, const std::string& detail) {
    std::string text = fmt::format("{}: {}", describe(problem), detail);
    if (std::ranges::none_of(_allowed, [&](const std::string& pattern) { return holds(text, pattern); })) {
        note(_problems, std::move(text));
    }
}

void Journal::onSound(const std::string& url, double volume) {
    // A sound played at zero volume is not noted.
    if (volume > 0) {
        note(_sounds, url);
    }
}

void Journal::note(std::vector<Entry>& entries, std::string text) const {
    // A text already listed keeps its first line: noted at 3 and again at 9, it stays at 3. Once
    // struck out, it can be noted anew.
    if (std::ranges::find(entries, text, &Entry::text) == entries.end()) {
        entries.push_back({std::move(text), _line});
    }
}

} // namespace play
