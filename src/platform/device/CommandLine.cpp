/*
 * Builds a CLI11 parser for the game's options and turns the command line into `LaunchOptions`.
 * The constructor registers the options in `GAME_OPTIONS`, a tool may then add its own, and
 * `parse` adds the launch link last before it runs the parser. The `read` functions check each
 * value and report a bad one by throwing `CLI::ValidationError`, which `parse` catches and turns
 * into an exit code.
 */
#include "platform/device/CommandLine.h"

#include "platform/device/Links.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace platform {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 4096;
constexpr int USAGE_ERROR = 2;

const std::map<std::string, DeviceKind> DEVICES = {
    {"android", DeviceKind::Android},
    {"ios", DeviceKind::Ios},
    {"desktop", DeviceKind::Desktop},
};

// The whole text must be a number in range: "640" passes, while "640px", "100" and an empty text
// give nothing.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool valid = error == std::errc{} && end == text.data() + text.size();
    return valid && side >= SMALLEST_SIDE && side <= LARGEST_SIDE ? std::optional(side) : std::nullopt;
}

// Splits at the first "x", so "960x640" gives 960 and 640, while "1x2x3" fails on its height. Both
// sides are checked before either is stored.
void readSize(const std::string& text, LaunchOptions& options) {
    const auto cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    // Without this case `cross + 1` would wrap to 0 and "960" alone would be read as both width
    // and height.
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    }
    options.width = *width;
    options.height = *height;
}

void readDevice(const std::string& name, LaunchOptions& options) {
    const auto device = DEVICES.find(name);
    if (device == DEVICES.end()) {
        throw CLI::ValidationError("--device", "expected android, ios or desktop");
    }
    options.device = device->second;
}

void readLanguage(const std::string& text, LaunchOptions& options) {
    options.language = languageTagOf(text);
    if (options.language.empty()) {
        throw CLI::ValidationError("--lang", "expected a language such as en, fr, es or pt-BR");
    }
}

void readDataDirectory(const std::string& path, LaunchOptions& options) {
    options.dataDirectory = path;
}

void readServer(const std::string& url, LaunchOptions& options) {
    if (!isWebLink(url)) {
        throw CLI::ValidationError("--server", "expected an http or https address");
    }
    options.serverUrl = url;
}

struct GameOption {
    const char* name;
    const char* value;
    const char* help;
    void (*read)(const std::string&, LaunchOptions&);
};

constexpr GameOption GAME_OPTIONS[] = {
    {"--device", "KIND", "The device to pose as: android (the default), ios or desktop", readDevice},
    {"--size", "WxH", "The size of the window (960x640)", readSize},
    {"--lang", "xx", "The language: en, fr, es or pt (the system's)", readLanguage},
    {"--data-dir", "DIR", "Where saves are kept", readDataDirectory},
    {"--server", "URL", "Play on this server instead of hosting one", readServer},
};

} // namespace

// Deriving from `CLI::App` lets the header declare the parser without including CLI11.
struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<Parser>(description, program)) {
    // Options copy these defaults when they are created, so this must come before
    // `addGameOptions`. Of a repeated option the last counts: `--lang en --lang fr` gives fr.
    _parser->option_defaults()->take_last();
    addGameOptions();
}

// Defined here because the `unique_ptr` needs the complete `Parser` to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::addGameOptions() {
    for (const GameOption& option : GAME_OPTIONS) {
        // The callback keeps references to a table entry, which lives as long as the program, and
        // to `_options`, which stays put because a `CommandLine` can be neither copied nor moved.
        const auto read = [&option, &options = _options](const std::string& text) { option.read(text, options); };
        _parser->add_option_function<std::string>(option.name, read, option.help)->type_name(option.value);
    }
    addFlag("--debug", _options.debug, "Write the game's log and show the on-screen console");
}

void CommandLine::addNumber(const std::string& name, std::uint64_t& value, const std::string& help) {
    _parser->add_option(name, value, help)->type_name("N");
}

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

// A name without dashes makes a positional argument. These fill in the order in which they were
// added.
void CommandLine::addArgument(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help)->required();
}

void CommandLine::setFooter(const std::string& text) {
    _parser->footer(text);
}

// `--size=640x480` carries its value within the word, so it takes no further one; flags and
// unknown options take none either.
bool CommandLine::takesValue(const std::string& word) const {
    const CLI::Option* option = word.find('=') == std::string::npos ? _parser->get_option_no_throw(word) : nullptr;
    return option && option->get_items_expected_max() > 0;
}

// In `game --lang fr link`, `--lang` takes a value, so "fr" is skipped and "--" goes in before
// "link". Without that skip "fr" would pass for the first argument. A lone "-" counts as an
// argument.
std::vector<std::string> CommandLine::withArgumentsMarked(int argc, const char* const* argv) const {
    std::vector<std::string> words(argv, argv + argc);
    for (std::size_t index = 1; index < words.size(); ++index) {
        const std::string& word = words[index];
        if (word == "--")
            break;
        if (!word.starts_with('-') || word == "-") {
            // Inserting may move the words and leave `word` dangling, so the loop must end here.
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(index), "--");
            break;
        }
        index += takesValue(word) ? 1 : 0;
    }
    return words;
}

// Call it once, after the last option or argument is added, as it registers the link itself.
// `argv` must hold at least the program's name. For the link, the policy `Throw` replaces the
// `take_last` default, so a second one is an error.
std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    _parser
        ->add_option("LINK", _options.arguments,
                     "The link that the game is launched with, after every option; a launcher passes it after --")
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    // Options come first. From the first word that is none (a tool's script, or the launch link), or from "--", every
    // word is an argument: whatever a link holds, it is never read as an option.
    std::vector<std::string> words = withArgumentsMarked(argc, argv);
    // The parser takes them without the program's name, the last first.
    words.erase(words.begin());
    std::reverse(words.begin(), words.end());
    try {
        _parser->parse(words);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports `--help` by throwing, with exit code 0. Its various error codes all
        // become `USAGE_ERROR`.
        return _parser->exit(error) == 0 ? 0 : USAGE_ERROR;
    }
    return std::nullopt;
}

} // namespace platform
