// What the gateway lets a test or a scripted run see and steer: the names of the calls that it answered, and a wrong
// answer planned for the next call of a name, to show that the game bears a server that goes wrong.
#pragma once

#include "platform/data/Value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

enum class WrongAnswer {
    /// A fault record; the handler does not run.
    Fault,
    /// The handler runs and is committed, and null goes back.
    Null,
    /// The same, with a value of another type than the handler's.
    OtherType,
};

class CallWatch {
public:
    /// For the next call of that name only.
    void plan(std::string call, WrongAnswer answer) { _planned[std::move(call)] = answer; }
    /// Notes the call as answered if the server knows its name, and takes its planned answer if it has one. A name
    /// that a client made up is never kept, so what a stranger sends cannot make the watch grow.
    std::optional<WrongAnswer> answering(std::string_view call);

    /// Every call of the server's answered so far, once each, in the order of their first answer.
    const std::vector<std::string>& answered() const { return _answered; }
    /// How many planned answers have gone out.
    int wrongAnswersGiven() const { return _given; }

    /// A value of another type than `answer`.
    static platform::Value otherTypeThan(const platform::Value& answer);

private:
    std::map<std::string, WrongAnswer, std::less<>> _planned;
    std::vector<std::string> _answered;
    int _given = 0;
};

} // namespace server
