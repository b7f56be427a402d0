/*
 * Asks for the last duel's result when the end screen is ready, and draws either that result or a
 * version without one. The answer is expected while the request is still being dispatched, which
 * is why the check for a missing result follows it directly. Shares and rank-ups pass from the
 * screen to the social and tracking services.
 */
#include "plugins/application/views/mediators/EndGameMediator.h"

#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/model/ranks/ModelRanks.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/EndGameScreen.h"

namespace game {
namespace {

// The new rank's level is added to this: level 3 is tracked as 46003.
constexpr int RANK_UP_EID = 46000;

} // namespace

void EndGameMediator::onRegister() {
    view().addEvent(EndGameScreen::READY, callback(&EndGameMediator::onScreenReady));
    view().addEvent(EndGameScreen::VIEW_READY_FOR_MEDIATOR, callback(&EndGameMediator::onViewReady));
    view().addEvent(EndGameScreen::RANKUP, callback(&EndGameMediator::onRankUp));
    view().addEvent(EndGameScreen::SHARE, callback(&EndGameMediator::share));
    view().initialize();
    dispatch(CardEvent::GET_USER_CARDS);
}

void EndGameMediator::onRemove() {
    view().destroy();
}

void EndGameMediator::onScreenReady() {
    listenOnce(GameLBEvent::GAME_RESULT, &EndGameMediator::onGameResult);
    dispatch(GameLBEvent::ASK_GAME_RESULT);
    // No duel of this run has ended yet: there is nothing to show but the way back.
    if (!_player) {
        // The one-time listener is still waiting here; left in place, it would draw a later result
        // over the empty screen.
        unlisten(GameLBEvent::GAME_RESULT);
        view().drawWithoutResult();
    }
}

void EndGameMediator::onGameResult(const GameResult& result) {
    // The stored player also tells onScreenReady that an answer came.
    _player = result.player;
    view().drawResult(result);
    if (result.tuto)
        view().hideReplay();
    // The push is requested only when the player's "complete" entry is 1, and after the result is
    // drawn.
    if (_player && _player->ftu["complete"].toInt() == 1)
        dispatch(ShopEvent::GET_END_PUSH, false);
}

void EndGameMediator::onViewReady() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::END_GAME));
}

void EndGameMediator::onRankUp() {
    TrackerManager::getInstance().trackInsightsEID(RANK_UP_EID + Rank::level(view().getNewRank()));
}

void EndGameMediator::share(const WhiskoraShareVO& record) {
    // The kind is copied into the callback because the record is only a reference, which may be
    // gone when the answer comes. The answer's value is ignored, so any answer hides that kind's
    // share button.
    const Callback<Value> answered =
        callback([kind = record.type](EndGameMediator& self, const Value&) { self.onShared(kind); });
    dispatch(FacebookEvent::SHARE, record, answered, true);
}

void EndGameMediator::onShared(const std::string& kind) {
    view().hideButtonShare(kind);
}

} // namespace game
