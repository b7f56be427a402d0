// Reads the game's options from a command line. A tool that runs the game adds its own before parsing.
#pragma once

#include "platform/device/LaunchOptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// `parse` writes into `value`, which must live until then.
    void addNumber(const std::string& name, std::uint64_t& value, const std::string& help);
    void addFlag(const std::string& name, bool& value, const std::string& help);
    /// An argument that must be given, ahead of the launch link.
    void addArgument(const std::string& name, std::string& value, const std::string& help);
    /// Shown at the end of --help.
    void setFooter(const std::string& text);

    /// Nothing when the program should go on; otherwise its exit code, the help or the complaint having been printed.
    std::optional<int> parse(int argc, const char* const* argv);

    const LaunchOptions& options() const { return _options; }

private:
    struct Parser;

    void addGameOptions();
    bool takesValue(const std::string& word) const;
    /// The words with "--" before the first that is no option, unless one is there already.
    std::vector<std::string> withArgumentsMarked(int argc, const char* const* argv) const;

    std::unique_ptr<Parser> _parser;
    LaunchOptions _options;
};

} // namespace platform
