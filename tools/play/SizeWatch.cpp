/*
 * Remembers how wide targets were and checks a fresh measurement against that. Both commands reach
 * one map through a shared pointer held in their closures, so it lives as long as they do. A
 * script has to note a width before it can compare one.
 */
#include "tools/play/SizeWatch.h"

#include "tools/play/CommandTable.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"
#include "tools/play/Target.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace play {
namespace {

using Widths = std::map<std::string, double>;

double widthOf(const Step& step) {
    const Target target(step.arguments.at(0));
    const auto matches = target.find();
    if (matches.empty())
        throw StepFailure(target.whyUnseen());
    // With several matches the first in tree order is the one measured.
    return matches.front().bounds.width;
}

void noteWidth(Widths& widths, const Step& step) {
    widths[step.arguments.at(0)] = widthOf(step);
}

/// Compares with the width noted last, and notes the new one for the next comparison.
void expectWidth(Widths& widths, const Step& step) {
    // The key is the argument as written, quotes included, so another spelling of the same target
    // counts as not noted.
    const auto noted = widths.find(step.arguments.at(0));
    if (noted == widths.end())
        throw StepFailure(fmt::format("{} was not noted", step.text(0)));
    const std::string change = step.text(1);
    if (change != "narrower" && change != "wider" && change != "same")
        throw StepFailure("the change is narrower, wider or same, not " + change);
    const double before = noted->second;
    const double now = widthOf(step);
    // There is no tolerance: after 100, a width of 99.5 is narrower and not the same.
    const bool holds = change == "narrower" ? now < before : change == "wider" ? now > before : now == before;
    if (!holds)
        throw StepFailure(fmt::format("{} was {} wide and is {}", step.text(0), before, now));
    // A failed comparison throws above and leaves the old width.
    noted->second = now;
}

} // namespace

void addSizeWatchCommands(CommandTable& commands) {
    const auto widths = std::make_shared<Widths>();
    commands.add({"note-width TARGET", "Notes how wide it is now, for expect-width",
                  [widths](Player&, const Step& step) { noteWidth(*widths, step); }});
    commands.add({"expect-width TARGET CHANGE",
                  "It is narrower, wider or the same as when last noted or compared, and that width is noted",
                  [widths](Player&, const Step& step) { expectWidth(*widths, step); }});
}

} // namespace play
