/*
 * Makes remote calls answer wrongly and cuts the duel link, then checks that the player is still
 * left with a usable screen. A fault is armed on the server first; a tour, which is another script
 * file, is then played in the same process until the fault has struck and a step can no longer be
 * played. Whether a failed step is an error depends on that moment: before the fault it fails the
 * command, after it the tour merely stops. The server is reached through an accessor that is
 * called when a command runs.
 */
#include "tools/play/Faults.h"

#include "platform/storage/Files.h"
#include "server/LocalServer.h"
#include "server/duel/DuelServer.h"
#include "server/gateway/CallWatch.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Confirmed.h"
#include "tools/play/Journal.h"
#include "tools/play/Player.h"
#include "tools/play/StandardCommands.h"
#include "tools/play/Usable.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {
namespace {

using namespace platform;
using server::WrongAnswer;
using namespace rules;

using ServerOf = std::function<server::LocalServer&()>;
using TableFiller = std::function<void(CommandTable&)>;

// Seconds, used after a tour and as the default of expect-usable.
constexpr double USABLE_PATIENCE = 60;

using NamedAnswer = std::pair<std::string_view, WrongAnswer>;
// The words that a script may write for an answer. A new entry also needs adding to the message in
// answerNamed, which lists them by hand.
constexpr NamedAnswer ANSWERS[] = {
    {"fault", WrongAnswer::Fault},
    {"null", WrongAnswer::Null},
    {"wrong", WrongAnswer::OtherType},
};

/// The moments of a duel at which a link can be cut: when the game sends the message of that name.
using NamedMoment = std::pair<std::string_view, MessageId>;
// The words that cut-duel-link, expect-sent and cut-tour share. The message in momentNamed repeats
// them and has to be kept in step.
constexpr NamedMoment MOMENTS[] = {
    {"login", AuthTryMessage::TYPE},     {"room", GetCurrentRoomMessage::TYPE}, {"deck", PlayerSettingsMessage::TYPE},
    {"ready", PlayerReadyMessage::TYPE}, {"card", PlaceCardMessage::TYPE},      {"turn", TurnReadyMessage::TYPE},
    {"leave", LeaveRoomMessage::TYPE},
};

/// The value that a word of a script names in one of the tables above; `choices` says what the script may write.
template <typename Value, std::size_t count>
Value named(const std::pair<std::string_view, Value> (&table)[count], const std::string& name, const char* choices) {
    // The match is exact, including case. An unknown word throws the list of choices, so a
    // misspelt script fails instead of running without its fault.
    const auto found = std::ranges::find(table, name, &std::pair<std::string_view, Value>::first);
    if (found == std::end(table))
        throw StepFailure(choices);
    return found->second;
}

WrongAnswer answerNamed(const std::string& name) {
    return named(ANSWERS, name, "a wrong answer is fault, null or wrong");
}

// Only arms the answer; it is given when the game makes that call in a later step.
void answerNext(const ServerOf& server, const Step& step) {
    server().calls().plan(step.text(0), answerNamed(step.text(1)));
}

MessageId momentNamed(const std::string& name) {
    return named(MOMENTS, name, "the moments are login, room, deck, ready, card, turn and leave");
}

void cutDuelLink(const ServerOf& server, const Step& step) {
    // Without a moment the cut happens at once. With one it is only armed, and waits for the game
    // to send that message.
    if (step.arguments.empty())
        return server().duels().cutLinks();
    server().duels().cutLinkOn(momentNamed(step.text(0)));
}

void expectSent(const ServerOf& server, const Step& step) {
    // The count has to match exactly, so a message sent twice fails just as a missing one does.
    const int sent = server().duels().heard(momentNamed(step.text(0)));
    const int expected = static_cast<int>(step.number(1));
    if (sent != expected)
        throw StepFailure(fmt::format("the game sent {} {} messages, not {}", sent, step.text(0), expected));
}

void printCalls(const ServerOf& server) {
    for (const std::string& call : server().calls().answered())
        fmt::print("{}\n", call);
}

/// The commands by which a tour is played: the same as those of the script that plays it.
CommandTable tableFor(const TableFiller& addOwnCommands) {
    // A new table is built for each tour. A group that creates its state while being added, as
    // addDuelWatchCommands does with its watcher, creates it again here, so a tour does not share
    // that state with the script that started it.
    CommandTable commands;
    addStandardCommands(commands);
    addOwnCommands(commands);
    return commands;
}

// Reads and checks the whole file before returning, so a forbidden command on the last line is
// reported before the first step is played.
std::vector<Step> tourOf(const std::string& file) {
    const auto source = readFile(file);
    if (!source)
        throw StepFailure("cannot read " + file);
    std::vector<Step> steps = parseScript(asText(*source));
    for (const Step& step : steps) {
        // Refused wherever they stand in the file, for try-tour as well as for the fault and cut
        // tours.
        if (step.command == "options" || step.command == "restart")
            throw StepFailure(fmt::format("{}:{}: a tour cannot {}", file, step.line, step.command));
    }
    return steps;
}

/// Plays the tour. Once the fault has come (`hasCome`), the first step that cannot be played ends the tour, and the
/// player must be left a usable screen.
void playTour(Player& player, const TableFiller& addOwnCommands, const std::string& file, const std::string& fault,
              const std::function<bool()>& hasCome) {
    const CommandTable commands = tableFor(addOwnCommands);
    // The game logs the faults that it meets; that is the point here.
    player.journal().allow("error: ");
    for (const Step& each : tourOf(file)) {
        // From here the journal is given line numbers of the tour's file, not those of the script
        // that started it.
        player.journal().setLine(each.line);
        try {
            // The lookup is inside the try as well, so a StepFailure from commandFor is handled
            // like one from the step itself. Exceptions of other types are not caught here.
            commands.commandFor(each).run(player, each);
        } catch (const StepFailure& failure) {
            if (!hasCome())
                throw StepFailure(fmt::format("line {} of the tour, before {}: {}", each.line, fault, failure.what()));
            fmt::print("{}: the tour stops at line {}: {}\n", fault, each.line, failure.what());
            break;
        }
    }
    // Reached when each step was played and the fault did not strike. This is printed but is not a
    // failure, and the screen is not checked.
    if (!hasCome()) {
        fmt::print("{}: it never came\n", fault);
        return;
    }
    // Runs both after a tour that stopped early and after one that was played to its end in spite
    // of the fault.
    fmt::print("{}: {}\n", fault, awaitUsable(player, USABLE_PATIENCE));
}

/// Plays what it can of the tour, whatever state the saves are in: a step that cannot be played is passed over.
void tryTour(Player& player, const TableFiller& addOwnCommands, const Step& step) {
    // No fault is armed here, and unlike playTour a failed step never ends the loop. A tour file
    // that cannot be read, or that holds a forbidden command, still fails the command, because
    // tourOf is called outside the try.
    const CommandTable commands = tableFor(addOwnCommands);
    for (const Step& each : tourOf(step.text(0))) {
        player.journal().setLine(each.line);
        try {
            commands.commandFor(each).run(player, each);
        } catch (const StepFailure& failure) {
            fmt::print("line {} passed over: {}\n", each.line, failure.what());
        }
    }
}

void faultTour(Player& player, const TableFiller& addOwnCommands, const ServerOf& server, const Step& step) {
    server::CallWatch& watch = server().calls();
    // Wrong answers given earlier in the run must not count as this fault. If 2 were given before,
    // the fault has come once the count is 3.
    const int givenBefore = watch.wrongAnswersGiven();
    watch.plan(step.text(0), answerNamed(step.text(1)));
    playTour(player, addOwnCommands, step.text(2), step.text(0) + " " + step.text(1),
             [server, givenBefore] { return server().calls().wrongAnswersGiven() > givenBefore; });
}

void cutTour(Player& player, const TableFiller& addOwnCommands, const ServerOf& server, const Step& step) {
    // Has to be armed before the tour starts: the fault counts as come when no cut is pending, so
    // without this the first failed step would pass for a result of the cut.
    server().duels().cutLinkOn(momentNamed(step.text(0)));
    playTour(player, addOwnCommands, step.text(1), "the link cut at " + step.text(0),
             [server] { return !server().duels().isCutPending(); });
}

} // namespace

// The accessor and the filler are copied into the handlers, which are used after this function has
// returned. The filler is only stored here and runs when a tour starts, so a filler that itself
// calls addFaultCommands does not recurse without end.
void addFaultCommands(CommandTable& commands, ServerOf server, TableFiller addOwnCommands) {
    commands.add({"answer-next CALL ANSWER", "The next call of that name answers fault, null or wrong (a wrong type)",
                  [server](Player&, const Step& step) { answerNext(server, step); }});
    commands.add({"cut-duel-link [MOMENT]",
                  "Cuts the duel link now, or when the game next sends: login, room, deck, ready, card, turn or leave",
                  [server](Player&, const Step& step) { cutDuelLink(server, step); }});
    commands.add({"expect-sent MOMENT COUNT",
                  "The game has sent the duel server COUNT messages of that moment so far: login, room, deck, ready...",
                  [server](Player&, const Step& step) { expectSent(server, step); }});
    commands.add({"calls-answered", "Prints the remote calls answered so far, once each",
                  [server](Player&, const Step&) { printCalls(server); }});
    commands.add({"expect-usable [SECONDS]",
                  "A control that a touch reaches and no cover; an alert is answered and must lead back to one",
                  [](Player& player, const Step& step) {
                      fmt::print("{}\n", awaitUsable(player, step.number(0, USABLE_PATIENCE)));
                  }});
    commands.add({"fault-tour CALL ANSWER SCRIPT",
                  "Plays SCRIPT with the call answered wrongly; after that answer the screen must stay usable",
                  [server, addOwnCommands](Player& player, const Step& step) {
                      faultTour(player, addOwnCommands, server, step);
                  }});
    commands.add({"cut-tour MOMENT SCRIPT",
                  "Plays SCRIPT with the duel link cut at that moment; after the cut the screen must stay usable",
                  [server, addOwnCommands](Player& player, const Step& step) {
                      cutTour(player, addOwnCommands, server, step);
                  }});
    commands.add({"try-tour SCRIPT", "Plays what it can of SCRIPT, passing over the steps that cannot be played",
                  [addOwnCommands](Player& player, const Step& step) { tryTour(player, addOwnCommands, step); }});
    // The journal and agreement commands come along with these, so a caller gets both groups from
    // one call, on the same server accessor.
    addConfirmedCommands(commands, server);
}

} // namespace play
