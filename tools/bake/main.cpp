// whiskora-bake: turns content/ into the files that the game loads, or shows some of its pictures.
#include "platform/data/Bytes.h"
#include "tools/bake/Baker.h"
#include "tools/bake/Findings.h"
#include "tools/bake/Preview.h"
#include "tools/bake/Words.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <unistd.h>

namespace bake {
namespace {

// The values here are the defaults of the command line, as an option that isn't given leaves its
// field untouched.
struct Request {
    std::string content = "content";
    std::string out;
    // Empty means that bakeAll() picks a folder beside the output.
    std::string cache;
    std::vector<std::string> definitions{"SD", "HD", "XHD"};
    bool strict = false;
    std::vector<std::string> preview;
    double zoom = 1;
    std::string ground = "#422032";
};

// The options write into the request by reference, so it must live until parsing is done.
void declareOptions(CLI::App& app, Request& request) {
    app.add_option("--content", request.content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", request.out, "The folder to bake into, or the PNG file of a preview")->required();
    app.add_option("--cache", request.cache, "Where finished work is kept; by default beside the output")
        ->envname("WHISKORA_BAKE_CACHE");
    // The names allowed are a copy of the defaults, taken here before parsing overwrites them. A
    // new definition therefore has to be added to the defaults to be accepted.
    app.add_option("--definitions", request.definitions, "Bake only these, as in SD,HD")
        ->delimiter(',')
        ->check(CLI::IsMember(std::vector(request.definitions)));
    app.add_flag("--strict", request.strict, "Fail on warnings too");
    app.add_option("--preview", request.preview,
                   "Draw these SVG files, folders or skeletons on one sheet, and bake nothing")
        ->check(CLI::ExistingPath);
    app.add_option("--zoom", request.zoom, "The scale of a preview; 1 is HD")->check(CLI::Range(0.05, 16.0));
    app.add_option("--ground", request.ground, "The colour behind a preview, as #RRGGBB");
}

void preview(const Request& request, Findings& findings) {
    // Parsed before anything is drawn, so a bad colour leaves the output file alone.
    const auto ground = parseColor(request.ground);
    if (!ground)
        throw std::runtime_error("--ground needs a colour, as #RRGGBB");
    const PreviewOptions options{
        request.content, {request.preview.begin(), request.preview.end()}, request.zoom, *ground};
    writeFile(request.out, asText(drawPreview(options, findings).encodePng()));
}

// A terminal gets one line that is rewritten; a log gets a line now and then.
void showProgress(int done, int total) {
    constexpr int STEPS_BETWEEN_LOG_LINES = 400;
    if (isatty(STDOUT_FILENO))
        fmt::print("\rBaking {} of {}{}", done, total, done == total ? "\n" : "");
    else if (done % STEPS_BETWEEN_LOG_LINES == 0)
        fmt::print("Baking {} of {}\n", done, total);
    // The rewritten line ends without a line break, so it could otherwise sit in the buffer
    // unseen.
    std::fflush(stdout);
}

void bakeAll(const Request& request, Findings& findings) {
    // Adding an empty name and taking the parent makes "build" and "build/" the same path. Without
    // this the second would put the cache inside the output, at "build/-cache", and not beside it
    // at "build-cache".
    const Path out = (std::filesystem::absolute(request.out) / "").lexically_normal().parent_path();
    BakeOptions options{.content = request.content,
                        .out = request.out,
                        .cache = request.cache.empty() ? out.string() + "-cache" : request.cache,
                        .progress = showProgress};
    // Narrows the default list of the options, whose order stays whatever order the names were
    // given in.
    std::erase_if(options.definitions, [&](const Definition& definition) {
        return std::ranges::find(request.definitions, definition.name) == request.definitions.end();
    });
    const Tally tally = bakeContent(options, findings);
    fmt::print("Content: {} of {} files written\n", tally.written, tally.files);
}

void showWarnings(const std::set<std::string>& warnings, bool all) {
    constexpr std::size_t FEW = 5;
    // Of 12 warnings, 5 are shown and 7 counted, unless all are asked for. The set has them sorted
    // and without duplicates.
    const std::size_t count = all ? warnings.size() : std::min(FEW, warnings.size());
    std::for_each_n(warnings.begin(), count,
                    [](const std::string& text) { fmt::print(stderr, "warning: {}\n", text); });
    if (count < warnings.size())
        fmt::print(stderr, "and {} more warnings: --strict shows them all\n", warnings.size() - count);
}

// Gives the exit code: 0 without errors and, if strict, without warnings too; otherwise 1.
// Findings are printed after the work, so they don't break into the progress line.
int run(const Request& request) {
    Findings findings;
    findings.attempt([&] { request.preview.empty() ? bakeAll(request, findings) : preview(request, findings); });
    for (const std::string& error : findings.errors())
        fmt::print(stderr, "error: {}\n", error);
    showWarnings(findings.warnings(), request.strict);
    return findings.errors().empty() && (findings.warnings().empty() || !request.strict) ? 0 : 1;
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    CLI::App app("Bakes Whiskora's content into the files that the game loads.");
    bake::Request request;
    bake::declareOptions(app, request);
    // Returns from main by itself after a bad option or a call for help, so run() gets only
    // requests that passed the checks above.
    CLI11_PARSE(app, argc, argv);
    return bake::run(request);
}
