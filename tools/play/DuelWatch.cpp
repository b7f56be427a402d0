/*
 * Records a duel as a string of letters, one for each placement announced and one for each
 * turn-ready event, by listening to the game's event bus. The watch-duel command starts or
 * restarts the record, and the commands that wait for the end or check the placements read that
 * same record, so watch-duel has to run before them. The cell commands are independent of it: they
 * look at the board on screen and turn a rank among the free cells into a point to tap or drop on.
 */
#include "tools/play/DuelWatch.h"

#include "core/UtilsDisplayGpu.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "plugins/application/ApplicationContext.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/GameScreen.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"
#include "tools/play/Target.h"

#include <fmt/format.h>

namespace play {
namespace {

using platform::Ref;

// Seconds to wait for the end when the script gives none.
constexpr double END_PATIENCE = 60;
constexpr char PLACED = 'P';
constexpr char SHOWN = 'S';
constexpr int CELLS = 9;

/// Hears, in order, the placements that the server announced, each time the board reported one shown (the game then
/// sends the server its turn-ready message) and the end of the duel.
class DuelWatch : public platform::Object {
public:
    // Only the fact and the order of a placement are kept; its card and cell are ignored.
    void onPlaced(const game::CardPlacement&) { heard += PLACED; }
    void onShown() { heard += SHOWN; }
    void onEnd() { ended = true; }

    // One letter for each event, so the order and the count can both be checked by comparing
    // strings.
    std::string heard;
    bool ended = false;
    /// The bus listened to; a restarted game has a new one.
    const platform::EventDispatcher* bus = nullptr;
};

// Looks the bus up afresh on each call, and throws StepFailure while the game has no context.
platform::EventDispatcher& gameBus() {
    const auto root = core::UtilsDisplayGpu::findChild<game::ApplicationGpu>(platform::Display::stage(), "root");
    if (!root || !root->context())
        throw StepFailure("the game has no context yet");
    return root->context()->eventDispatcher();
}

void watch(const Ref<DuelWatch>& watch) {
    auto& events = gameBus();
    // Cleared before the bus is compared, so a second watch-duel in the same game starts a new
    // record as well.
    watch->heard.clear();
    watch->ended = false;
    // Stores the present bus and compares it with the former one. Listening again on the same bus
    // could note each event twice, and one placement would then no longer read as PS.
    if (std::exchange(watch->bus, &events) == &events)
        return;
    events.addEventListener(game::GameLBEvent::CARD_ADD, platform::callbackOn(watch, &DuelWatch::onPlaced));
    events.addEventListener(game::GameLBEvent::TURN_READY, platform::callbackOn(watch, &DuelWatch::onShown));
    events.addEventListener(game::GameLBEvent::GAME_END, platform::callbackOn(watch, &DuelWatch::onEnd));
}

// The end flag stays set until the next watch-duel, so an end that came before this step satisfies
// the wait too.
void awaitEnd(const DuelWatch& watch, Player& player, const Step& step) {
    if (!player.waitUntil([&] { return watch.ended; }, step.number(0, END_PATIENCE)))
        throw StepFailure(fmt::format("the duel did not end; heard {}", watch.heard));
}

/// Each placement is followed by one turn-ready message, before anything else happens on the board.
void expectPlacements(const DuelWatch& watch, const Step& step) {
    // A count of 2 expects exactly PSPS. PPSS fails although it has the same letters, and so does
    // PSP, where the last turn-ready is still to come. A count of 0 expects that nothing was
    // heard.
    const auto count = static_cast<std::size_t>(step.number(0));
    std::string expected;
    for (std::size_t placement = 0; placement < count; ++placement)
        expected += {PLACED, SHOWN};
    if (watch.heard != expected)
        throw StepFailure(
            fmt::format("heard {} ({} a placement, {} its turn ready), not {}", watch.heard, PLACED, SHOWN, expected));
}

/// The middle of the board's free cell of that rank, counting from the first cell.
platform::Point freeCell(const Step& step, std::size_t index) {
    const auto screen =
        core::UtilsDisplayGpu::findChild<game::GameScreen>(platform::Display::stage(), game::Screens::GAME);
    if (!screen || !screen->board())
        throw StepFailure("no board is shown");
    const auto& board = *screen->board();
    // Without an argument the rank is 0, the first free cell.
    int rank = static_cast<int>(step.number(index, 0));
    // The rank goes down only on free cells, because the free test comes first. With cells 0 and 3
    // taken, rank 2 passes cells 1 and 2 and gives cell 4. A rank beyond the free cells, or below
    // 0, runs through the loop and ends in the failure below.
    for (int cell = 0; cell < CELLS; ++cell)
        if (board.isFreeBox(cell) && rank-- == 0)
            return board.boxRect(cell).center();
    throw StepFailure(fmt::format("the board has no free cell {}", step.text(index)));
}

} // namespace

void addDuelWatchCommands(CommandTable& commands) {
    // One watcher is shared by the three commands that capture it, and their handlers keep it
    // alive after this function returns. Each call makes another watcher, so two command tables do
    // not share a record.
    const auto watcher = platform::make<DuelWatch>();
    commands.add({"watch-duel",
                  "From now on notes each placement that the server announces, each turn-ready message that the "
                  "game sends back, and the end of the duel",
                  [watcher](Player&, const Step&) { watch(watcher); }});
    commands.add({"wait-duel-end [SECONDS]",
                  "Waits until the server ends the watched duel, after both boards have shown its last placement",
                  [watcher](Player& player, const Step& step) { awaitEnd(*watcher, player, step); }});
    commands.add({"expect-placements COUNT",
                  "So many placements were watched, each followed by one turn-ready message and nothing else",
                  [watcher](Player&, const Step& step) { expectPlacements(*watcher, step); }});
    commands.add({"tap-cell [RANK]", "Taps the board's free cell of that rank: 0 (the first free one) or more",
                  [](Player& player, const Step& step) { player.tap(freeCell(step, 0)); }});
    commands.add({"drop TARGET [RANK]", "Drags it onto the board's free cell of that rank",
                  [](Player& player, const Step& step) {
                      // The target is the first argument and must be given; the rank is the second
                      // and may be left out.
                      player.drag(player.reach(Target(step.arguments.at(0))), freeCell(step, 1));
                  }});
}

} // namespace play
