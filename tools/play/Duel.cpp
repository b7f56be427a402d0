#include "tools/play/Duel.h"

#include "core/UtilsDisplayGpu.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "plugins/application/ApplicationContext.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/GameScreen.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/game/UIBoard.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHand.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Placement.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"
#include "tools/play/Target.h"

#include <fmt/format.h>

namespace play {
namespace {

using core::UtilsDisplayGpu;
using platform::Display;
using platform::Point;
using platform::Ref;

constexpr double ROOM_PATIENCE = 30;
constexpr double TURN_PATIENCE = 60;
constexpr double PLACEMENT_PATIENCE = 3;
constexpr int DRAG_ATTEMPTS = 4;

Ref<game::ApplicationContext> context() {
    const auto root = UtilsDisplayGpu::findChild<game::ApplicationGpu>(Display::stage(), "root");
    if (!root || !root->context())
        throw StepFailure("the game has no context yet");
    return root->context();
}

Ref<game::GameScreen> gameScreen() {
    return UtilsDisplayGpu::findChild<game::GameScreen>(Display::stage(), game::Screens::GAME);
}

bool onScreen(const char* name) {
    return UtilsDisplayGpu::findChild(Display::stage(), name) != nullptr;
}

/// Hears that the room is ready for the duel.
class RoomWatch : public platform::Object {
public:
    void onReady() { ready = true; }
    bool ready = false;
};

/// Asks for a room as the versus or boss screen does: the deck once the opponent has come, the board once the room is
/// ready.
void startDuel(Player& player, const Step& step) {
    const int boss = static_cast<int>(step.number(0, 0));
    const auto game = context();
    auto& bus = game->eventDispatcher();
    auto& model = *game->injector().getInstance<game::ModelGame>();
    // The map loads the bonus catalogue before any duel; a script that skips the map does it here.
    auto& data = *game->injector().getInstance<game::ModelData>();
    if (data.bonuses.empty()) {
        bus.dispatchEvent(game::BonusEvent::LOAD_BONUS);
        player.waitUntil([&] { return !data.bonuses.empty(); }, ROOM_PATIENCE);
    }
    const auto watch = platform::make<RoomWatch>();
    bus.addEventListener(game::RoomEvent::ROOM_READY, platform::callbackOn(watch, &RoomWatch::onReady));
    bus.dispatchEvent(game::RoomEvent::GET_CURRENT_ROOM,
                      std::string(boss > 0 ? game::Datas::GAME_TYPE_BOSS : game::Datas::GAME_TYPE_TOURNAMENT), boss);
    if (!player.waitUntil([&] { return model.hasPlayer(0) && model.hasPlayer(1); }, ROOM_PATIENCE))
        throw StepFailure("no opponent came");
    bus.dispatchEvent(game::RoomEvent::PLAYER_SETTINGS, 0);
    if (!player.waitUntil([&] { return watch->ready; }, ROOM_PATIENCE))
        throw StepFailure("the room did not become ready");
    bus.dispatchEvent(game::EventApplication::CHANGE_VIEW, std::string(game::Screens::GAME), std::string());
}

/// As a screen leaves for another: "MapScreen WIN" is the way back from a beaten boss, once the server has moved the
/// player on to the next one.
void openScreen(Player& player, const Step& step) {
    context()->eventDispatcher().dispatchEvent(game::EventApplication::CHANGE_VIEW, step.text(0),
                                               step.arguments.size() > 1 ? step.text(1) : std::string());
    player.wait(0);
}

int firstFreeCell(const game::UIBoard& board) {
    for (int cell = 0; cell < 9; ++cell)
        if (board.isFreeBox(cell))
            return cell;
    return -1;
}

/// An end screen shows, or the board is full and has shown its last placement.
bool duelOver() {
    const auto screen = gameScreen();
    return onScreen(game::Screens::END_GAME) || onScreen(game::Screens::BOSS_DIALOG) ||
           (screen && screen->gameDrawn() && firstFreeCell(*screen->board()) < 0 && !screen->board()->playing());
}

bool myMove() {
    const auto screen = gameScreen();
    return screen && screen->gameDrawn() && screen->touchable() && screen->playerTurn == screen->currentPlayerId() &&
           !screen->playerHand()->cards().empty() && !screen->board()->playing();
}

SeenCard seen(const game::UICard& card) {
    return {card.tabSideCard() ? *card.tabSideCard() : rules::SideList{}, card.holder};
}

/// What the board and the hands show now, with the cards that the player may play in the order of the hand.
SeenDuel seenDuel(const game::GameScreen& screen, std::vector<Ref<game::UICard>>& playable) {
    SeenDuel duel;
    duel.side = screen.board()->side();
    for (const auto& card : screen.board()->cards())
        duel.cells.push_back(card ? std::optional(seen(*card)) : std::nullopt);
    for (const auto& card : screen.playerHand()->cards()) {
        if (!card->locked) {
            playable.push_back(card);
            duel.own.push_back({seen(*card).sides, screen.currentPlayerId()});
        }
    }
    for (const auto& card : screen.opponentHand()->cards())
        duel.opponent.push_back({seen(*card).sides, 1 - screen.currentPlayerId()});
    return duel;
}

/// The card and cell of the next placement: the best one, or with `first` the first card on the first free cell.
std::pair<Ref<game::UICard>, int> choosePlacement(const game::GameScreen& screen, bool first) {
    if (first)
        return {screen.playerHand()->cards().front(), firstFreeCell(*screen.board())};
    std::vector<Ref<game::UICard>> playable;
    const auto best = bestPlacement(seenDuel(screen, playable));
    if (!best)
        return {nullptr, -1};
    return {playable[best->card], best->cell};
}

/// A player whose card slips back, while the board is still showing its goal, drags it again.
bool dragToCell(Player& player, const game::GameScreen& screen, const Ref<game::UICard>& card, int cell) {
    const auto& hand = screen.playerHand();
    const std::size_t before = hand->cards().size();
    const platform::Rect target = screen.board()->boxRect(cell);
    for (int attempt = 0; attempt < DRAG_ATTEMPTS; ++attempt) {
        // Hand cards overlap: the finger takes the card where it shows.
        const Point from = touchPointOf({card, card->stageBounds(), {}}).value_or(card->localToGlobal({0, 0}));
        player.drag(from, {target.x + target.width / 2, target.y + target.height / 2});
        if (player.waitUntil([&] { return hand->cards().size() < before || duelOver(); }, PLACEMENT_PATIENCE))
            return true;
    }
    return false;
}

/// Drags a hand card to a free cell whenever it is the player's turn, until the duel is over.
void autoplay(Player& player, const Step& step) {
    const bool first = !step.arguments.empty() && step.text(0) == "first";
    const double patience = step.number(first ? 1 : 0, TURN_PATIENCE);
    int placed = 0;
    while (true) {
        if (!player.waitUntil([] { return duelOver() || myMove(); }, patience))
            throw StepFailure(fmt::format("the duel stood still after {} placements", placed));
        if (duelOver())
            return;
        const auto screen = gameScreen();
        const auto [card, cell] = choosePlacement(*screen, first);
        if (cell < 0)
            return;
        if (!dragToCell(player, *screen, card, cell))
            throw StepFailure(fmt::format("the card dropped on cell {} was not placed", cell));
        ++placed;
        // The hand is still open until the server hands the turn over; a second card now would meet the opponent's.
        if (!player.waitUntil([&] { return duelOver() || screen->playerTurn != screen->currentPlayerId(); }, patience))
            throw StepFailure(fmt::format("the turn stayed with the player after {} placements", placed));
    }
}

} // namespace

void addDuelCommands(CommandTable& commands) {
    commands.add({"duel [BOSS]",
                  "Asks for a duel against anyone, or against that boss, as the versus and boss screens do, and opens "
                  "the board",
                  startDuel});
    commands.add({"open-screen NAME [ARGUMENT]",
                  "Leaves for that screen as the game's own screens do, with their argument (MapScreen WIN: back "
                  "from a beaten boss)",
                  openScreen});
    commands.add({"autoplay [first] [SECONDS]",
                  "On each of the player's turns drags the hand card to the free cell that takes the most once the "
                  "opponent's best reply is counted (with first: the first card to the first free cell), until the "
                  "duel is over; fails when no turn comes within SECONDS (60)",
                  autoplay});
}

} // namespace play
