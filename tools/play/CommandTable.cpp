#include "tools/play/CommandTable.h"

#include "platform/data/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {
namespace {

bool takes(const std::vector<std::string>& usage, std::size_t arguments) {
    const auto optional = std::ranges::count_if(usage, [](const std::string& word) { return word.starts_with('['); });
    const std::size_t most = usage.size() - 1;
    const bool repeats = usage.back().find("...") != std::string::npos;
    return arguments >= most - static_cast<std::size_t>(optional) && (repeats || arguments <= most);
}

} // namespace

const ScriptCommand& CommandTable::commandFor(const Step& step) const {
    for (auto command = _commands.rbegin(); command != _commands.rend(); ++command) {
        const auto usage = platform::split(command->usage, " ");
        if (usage.front() != step.command) {
            continue;
        }
        if (!takes(usage, step.arguments.size())) {
            throw StepFailure("usage: " + command->usage);
        }
        return *command;
    }
    throw StepFailure(fmt::format("there is no command '{}'; --help lists them", step.command));
}

std::string CommandTable::help() const {
    std::string text;
    for (const ScriptCommand& command : _commands) {
        text += fmt::format("  {:<34}{}\n", command.usage, command.help);
    }
    return text;
}

} // namespace play
