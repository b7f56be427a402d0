// What the game did out of sight while a script ran: the problems it reported and the sounds it played.
#pragma once

#include "platform/Report.h"

#include <optional>
#include <string>
#include <vector>

namespace play {

class Journal : public platform::Object {
public:
    struct Entry {
        /// "missing texture: btnPlay", for example.
        std::string text;
        /// Of the step that was running when it first came.
        int line = 0;
    };

    void setLine(int line) { _line = line; }

    /// The problems that the script has neither allowed nor taken.
    const std::vector<Entry>& problems() const { return _problems; }
    /// No problem whose text holds the pattern counts, before or after.
    void allow(const std::string& pattern);

    /// Each strikes out what holds the pattern, and says whether there was any.
    bool takeProblem(const std::string& pattern);
    bool takeSound(const std::string& pattern);
    /// The same, naming the first sound struck out.
    std::optional<std::string> takeSoundHeard(const std::string& pattern);

protected:
    void setUp() override;

private:
    void onProblem(platform::Problem problem, const std::string& detail);
    void onSound(const std::string& url, double volume);
    void note(std::vector<Entry>& entries, std::string text) const;

    int _line = 0;
    std::vector<Entry> _problems;
    std::vector<Entry> _sounds;
    std::vector<std::string> _allowed;
};

} // namespace play
