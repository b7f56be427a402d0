/*
 * Gets the player into a duel room and keeps ModelGame's seats and hands in step with the server.
 * askRoom and askFriend share one path: check the link, install the listeners, set vsType, then
 * send the request. From there the server's messages drive it: an entry seats the player, arrivals
 * take the other seats, dealt cards fill the hands, and ROOM_READY stops further arrivals until
 * someone leaves.
 */
#include "plugins/application/commands/game/GetRoomCommand.h"

#include "fw/tools/loggers/Log.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/model/ModelBoss.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/statics/Datas.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void GetRoomCommand::askRoom(const std::string& kind, int boss) {
    Log::d("GetRoomCommand - execute " + kind, this);
    // onPlayerJoined reads this later to choose between describing a boss and describing a person.
    Datas::DUEL_TYPE = kind;
    if (!linkLoggedIn())
        return;
    // Listening starts before the request is sent, so that a quick answer is not missed.
    followRoom();
    const bool againstBoss = kind == Datas::GAME_TYPE_BOSS;
    inject<ModelGame>().vsType = againstBoss ? ModelGame::VS_BOSS : ModelGame::VS_OUTSIDER;
    // The boss number matters for a boss duel alone; other kinds send 0.
    inject<CommunicationManager>().getCurrentRoom(againstBoss ? boss : 0);
}

void GetRoomCommand::askFriend(int auid) {
    if (!linkLoggedIn())
        return;
    followRoom();
    inject<ModelGame>().vsType = ModelGame::VS_FRIEND;
    inject<CommunicationManager>().askGame(auid, false);
}

// On false the command has already been destroyed, so the caller must return at once.
bool GetRoomCommand::linkLoggedIn() {
    const Authentication state = inject<CommunicationManager>().authentificated;
    // A login already written goes before the request on the wire; without one the server would never answer.
    if (state == Authentication::Accepted || state == Authentication::Trying)
        return true;
    Log::w("A room was asked for on a duel link that is not logged in", this);
    dispatch(SocketEvent::USER_DISCONNECTED);
    destroy();
    return false;
}

void GetRoomCommand::followRoom() {
    listen(RoomEvent::GET_CURRENT_ROOM, &GetRoomCommand::destroy);
    listen(RoomEvent::GET_FRIEND_ROOM, &GetRoomCommand::destroy);
    listen(RoomEvent::LEAVE_ROOM, &GetRoomCommand::onLeaving);

    listen(SocketEvent::GET_ROOM, &GetRoomCommand::onEntry);
    listen(SocketEvent::ROOM_PLAYER, &GetRoomCommand::onPlayerJoined);
    // Heard once; onPlayerJoined arms it again when someone arrives.
    listenOnce(SocketEvent::PLAYER_LEFT, &GetRoomCommand::onPlayerLeft);
    listenOnce(SocketEvent::PLAYER_KICK, &GetRoomCommand::onPlayerKicked);
    listen(SocketEvent::PLAYER_HAND_CARD, &GetRoomCommand::onCardDealt);
    listen(SocketEvent::ROOM_READY, &GetRoomCommand::onRoomReady);
    listen(SocketEvent::ROOM_STATE, &GetRoomCommand::onRoomState);
}

void GetRoomCommand::onEntry(const EnterRoomMessage& entry) {
    ModelGame& game = inject<ModelGame>();
    // An entry is taken only from OUT, so initGame cannot wipe a room or duel that the model
    // already holds.
    if (game.status != ModelGame::OUT)
        return Log::e(fmt::format("status game {}", static_cast<int>(game.status)), this);
    const Ref<MyUserVo> me = inject<MyUserModel>().myUser;
    Log::d(fmt::format("add me {} at index {}", me->auid, entry.playerInd), this);
    game.initGame(entry.nbMaxPlayers);
    game.addPlayer(me, entry.playerInd, true);
    // One entry is enough: the listener goes, so a second cannot be taken for this room.
    unlisten(SocketEvent::GET_ROOM);
    dispatch(RoomEvent::GET_ROOM, entry.nbMaxPlayers, entry.playerInd);
}

void GetRoomCommand::onPlayerJoined(const RoomPlayerMessage& joined) {
    ModelGame& game = inject<ModelGame>();
    if (game.status != ModelGame::IN_ROOM)
        return;
    // For a boss the message supplies just the seat; name, rank and gender come from ModelBoss.
    const Ref<MyUserVo> player = Datas::DUEL_TYPE == Datas::GAME_TYPE_BOSS ? describeBoss() : describePlayer(joined);
    Log::d(fmt::format("addPlayer -> auid = {} / ind = {}", player->auid, joined.ind), this);
    listenOnce(SocketEvent::PLAYER_LEFT, &GetRoomCommand::onPlayerLeft);
    // A taken seat keeps its occupant, and the arrival is only logged.
    if (game.hasPlayer(joined.ind))
        return Log::e(fmt::format("déja {} à l'ind {}", game.tabPlayers()[joined.ind]->auid, joined.ind), this);
    game.addPlayer(player, joined.ind);
    // A negative auid replaces the vsType that was set when the room was asked for.
    if (player->auid < 0)
        game.vsType = ModelGame::VS_IA;
    dispatch(RoomEvent::ROOM_PLAYER, player, joined.ind);
}

void GetRoomCommand::onPlayerLeft(const PlayerLeftMessage& left) {
    const Ref<MyUserVo> player = vacate(left.playerIndex);
    // onRoomReady may have stopped this listener; the emptied seat needs it again for a newcomer.
    listen(SocketEvent::ROOM_PLAYER, &GetRoomCommand::onPlayerJoined);
    dispatch(RoomEvent::PLAYER_LEFT, left.playerIndex, player->gender, player->auid);
}

void GetRoomCommand::onPlayerKicked(const PlayerKickMessage& kicked) {
    const Ref<MyUserVo> player = vacate(kicked.playerIndex);
    // The first argument tells whether the player on this device is the one who was kicked.
    dispatch(RoomEvent::PLAYER_KICK, kicked.playerIndex == inject<ModelGame>().currentIdPlayer(), player->gender);
}

void GetRoomCommand::onCardDealt(int player, const Ref<Card>& card) {
    ModelGame& game = inject<ModelGame>();
    // Cards dealt outside the room or beyond HAND_SIZE are dropped, so a repeated deal cannot
    // overfill a hand.
    if (game.status == ModelGame::IN_ROOM && std::ssize(game.tabHands()[player]) < HAND_SIZE)
        game.addCardToPlayer(card, player);
}

void GetRoomCommand::onRoomReady() {
    if (inject<ModelGame>().status != ModelGame::IN_ROOM)
        return;
    unlisten(SocketEvent::ROOM_PLAYER);
    dispatch(RoomEvent::ROOM_READY);
}

void GetRoomCommand::onRoomState(const RoomStateMessage& state) {
    dispatch(RoomEvent::ROOM_STATE, state.nbPlayers);
}

void GetRoomCommand::onLeaving() {
    // An entry that crosses the leave on the wire is for a room that the player is no longer in.
    unlisten(SocketEvent::GET_ROOM);
}

Ref<MyUserVo> GetRoomCommand::describePlayer(const RoomPlayerMessage& joined) const {
    const auto player = make<MyUserVo>();
    player->auid = joined.auid;
    player->firstname = joined.name;
    player->lastname = joined.lastName;
    player->picture = joined.picture;
    player->rank = joined.rank;
    player->position = joined.position;
    player->nid = joined.nid;
    player->gender = joined.gender;
    // Worked out on the device: true when the auid is among the player's own gameFriends.
    player->gameFriend = std::ranges::count(inject<MyUserModel>().gameFriends, joined.auid) > 0;
    return player;
}

Ref<MyUserVo> GetRoomCommand::describeBoss() const {
    constexpr int POINTS_PER_RANK = 10;
    const Ref<BossVO> infos = inject<ModelBoss>().getBossInfos(inject<MyUserModel>().myUser->currentBoss, false);
    const auto boss = make<MyUserVo>();
    boss->firstname = infos->name;
    // A boss of rank 7 gets 70.
    boss->rank = infos->rank * POINTS_PER_RANK;
    boss->gender = infos->gender;
    return boss;
}

Ref<MyUserVo> GetRoomCommand::vacate(int seat) {
    ModelGame& game = inject<ModelGame>();
    // Taken before removePlayer, so that the occupant can still be returned.
    Ref<MyUserVo> player = game.tabPlayers()[seat];
    game.removePlayer(seat);
    if (!player) {
        // Both callers read the gender without a null check, so an empty seat still has to yield a
        // user.
        player = make<MyUserVo>();
        player->gender = "male";
    }
    return player;
}

} // namespace game
