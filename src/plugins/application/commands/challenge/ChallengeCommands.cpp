/*
 * Handles challenges between friends in both directions and keeps the list of players who are
 * online. An outgoing challenge is sent by ask() and settled by onResult(). An incoming one passes
 * through RequestChallengeCommand, which stores the opponent under the number of its notification,
 * and answer() later finds the opponent by that number. The player's isChallenging field holds the
 * state that these steps share.
 */
#include "plugins/application/commands/challenge/ChallengeCommands.h"

#include "plugins/application/commands/events/NavigateEvent.h"
#include "plugins/application/model/ModelChallenge.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"

#include <algorithm>

namespace game {
namespace {

// Values of the record's `isChallenging`.
constexpr int NO_CHALLENGE = -1;
// Someone has challenged the player.
constexpr int CHALLENGED = 1;
// The player has challenged someone and awaits the result.
constexpr int CHALLENGING = 2;

// Both tests are needed: with a deck length of 30, a deck of 29 cards fails the first, and one of
// 30 places with an empty one fails the second.
bool isFull(const Value& deck) {
    const Value::List& cards = deck["cards"].items();
    return std::ssize(cards) == Config::deckLength() && std::ranges::all_of(cards, &Value::truthy);
}

} // namespace

// Every type other than AskChallenge and AcceptChallenge is treated as a refusal.
void ChallengeCommand::execute(const ChallengeAction& action) {
    if (action.type == ChallengeAction::Type::AskChallenge)
        ask(action);
    else
        answer(action, action.type == ChallengeAction::Type::AcceptChallenge);
}

void ChallengeCommand::ask(const ChallengeAction& action) {
    inject<MyUserModel>().myUser->isChallenging = CHALLENGING;
    inject<ModelGame>().vsType = ModelGame::VS_FRIEND;
    // Set before the request goes out, so that the result cannot arrive unheard. It serves one
    // result only.
    listenOnce(SocketEvent::CHALLENGE_RSLT, &ChallengeCommand::onResult);
    inject<CommunicationManager>().askGame(action.player, action.replay);
}

// The player is freed first, so the state is cleared even when the challenge is no longer known
// and nothing is sent.
void ChallengeCommand::answer(const ChallengeAction& action, bool accept) {
    inject<MyUserModel>().myUser->isChallenging = NO_CHALLENGE;
    const std::optional<Challenge> challenge = inject<ModelChallenge>().getChallenge(action.num);
    if (!challenge)
        return;
    // The last argument is true only for a refusal whose action has chrono set; an acceptance
    // always passes false.
    inject<CommunicationManager>().answerChallenge(challenge->opponent, accept, !accept && action.chrono);
    if (accept) {
        inject<ModelGame>().vsType = ModelGame::VS_FRIEND;
        dispatch(EventApplication::CHANGE_VIEW, Screens::VERSUS, {});
    } else {
        dispatch(EventApplication::CHALLENGE_REFUSE);
    }
}

void ChallengeCommand::onResult(const ChallengeResultMessage& result) {
    // The notification is closed and the player freed whatever the result; only then do acceptance
    // and refusal part.
    dispatch(NavigateEvent::CLOSE_LITTLE_NOTIF);
    inject<MyUserModel>().myUser->isChallenging = NO_CHALLENGE;
    if (result.rslt == AnswerChallengeMessage::ACCEPTED) {
        dispatch(EventApplication::CHANGE_VIEW, Screens::VERSUS, {});
        return;
    }
    dispatch(EventApplication::CHALLENGE_REFUSE);
    dispatch(NavigateEvent::ADD_LITTLE_NOTIF, make<LittleNotification>(LittleNotification::CHALLENGE_REFUSED, false));
}

void RequestChallengeCommand::execute(const ChallengeAskMessage& challenge) {
    // The challenge is bound into the handler, since the decks arrive later and the message is
    // needed then.
    call(ServicesList::GET_DECKS, callback(&RequestChallengeCommand::onDecks, challenge));
}

void RequestChallengeCommand::onDecks(const ChallengeAskMessage& challenge, const Value& decks) {
    MyUserVo& player = *inject<MyUserModel>().myUser;
    // A player whose "complete" entry is not 1 turns the challenge down before any state changes
    // or a notification is made.
    if (player.ftu["complete"].toInt() != 1)
        return inject<CommunicationManager>().answerChallenge(challenge.player, false);
    const auto toast = make<LittleNotification>(challenge.type == 0 ? LittleNotification::CHALLENGE_ASKED
                                                                    : LittleNotification::CHALLENGE_ASKED_REPLAY,
                                                false, challenge.playerName);
    // The challenge is taken in before the decks are looked at: one that cannot be played is then turned down.
    player.isChallenging = CHALLENGED;
    // The notification is created earlier, though shown last, because its number is the key under
    // which the challenge is stored.
    inject<ModelChallenge>().addChallenge({challenge.player, toast->numNotif()});
    // One full deck is enough to play.
    if (std::ranges::none_of(decks.items(), isFull))
        return inject<CommunicationManager>().answerChallenge(challenge.player, false);
    dispatch(NavigateEvent::ADD_LITTLE_NOTIF, toast);
}

// A player who is neither connected nor in a game is removed from the list. Otherwise a known
// player gets the new status and an unknown one is added, so repeated reports do not create
// duplicates.
void OtherPlayersCommand::execute(const PlayerStatusMessage& report) {
    ModelPlayers& players = inject<ModelPlayers>();
    if (report.status != WhiskoraPlayer::CONNECTED && report.status != WhiskoraPlayer::INGAME)
        std::erase_if(players.tabPlayers, [&](const WhiskoraPlayer& each) { return each.auid == report.idPlayer; });
    else if (WhiskoraPlayer* const player = players.getPlayer(report.idPlayer))
        player->status = report.status;
    else
        players.tabPlayers.push_back({report.idPlayer, report.status});
}

// Empties the list, which the status reports then fill again.
void OtherPlayersCommand::reset() {
    inject<ModelPlayers>().tabPlayers.clear();
}

} // namespace game
