#include "tools/play/DuelWatch.h"

#include "core/UtilsDisplayGpu.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "plugins/application/ApplicationContext.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"

#include <fmt/format.h>

namespace play {
namespace {

using platform::Ref;

constexpr double END_PATIENCE = 60;
constexpr char PLACED = 'P';
constexpr char SHOWN = 'S';

/// Hears, in order, the placements that the server announced, each time the board reported one shown (the game then
/// sends the server its turn-ready message) and the end of the duel.
class DuelWatch : public platform::Object {
public:
    void onPlaced(const game::CardPlacement&) { heard += PLACED; }
    void onShown() { heard += SHOWN; }
    void onEnd() { ended = true; }

    std::string heard;
    bool ended = false;
    /// The bus listened to; a restarted game has a new one.
    const platform::EventDispatcher* bus = nullptr;
};

platform::EventDispatcher& gameBus() {
    const auto root = core::UtilsDisplayGpu::findChild<game::ApplicationGpu>(platform::Display::stage(), "root");
    if (!root || !root->context())
        throw StepFailure("the game has no context yet");
    return root->context()->eventDispatcher();
}

void watch(const Ref<DuelWatch>& watch) {
    auto& events = gameBus();
    watch->heard.clear();
    watch->ended = false;
    if (std::exchange(watch->bus, &events) == &events)
        return;
    events.addEventListener(game::GameLBEvent::CARD_ADD, platform::callbackOn(watch, &DuelWatch::onPlaced));
    events.addEventListener(game::GameLBEvent::TURN_READY, platform::callbackOn(watch, &DuelWatch::onShown));
    events.addEventListener(game::GameLBEvent::GAME_END, platform::callbackOn(watch, &DuelWatch::onEnd));
}

void awaitEnd(const DuelWatch& watch, Player& player, const Step& step) {
    if (!player.waitUntil([&] { return watch.ended; }, step.number(0, END_PATIENCE)))
        throw StepFailure(fmt::format("the duel did not end; heard {}", watch.heard));
}

/// Each placement is followed by one turn-ready message, before anything else happens on the board.
void expectPlacements(const DuelWatch& watch, const Step& step) {
    const auto count = static_cast<std::size_t>(step.number(0));
    std::string expected;
    for (std::size_t placement = 0; placement < count; ++placement)
        expected += {PLACED, SHOWN};
    if (watch.heard != expected)
        throw StepFailure(fmt::format("heard {} ({} a placement, {} its turn ready), not {}", watch.heard, PLACED,
                                      SHOWN, expected));
}

} // namespace

void addDuelWatchCommands(CommandTable& commands) {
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
}

} // namespace play
