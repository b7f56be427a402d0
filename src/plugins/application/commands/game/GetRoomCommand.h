#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/commands/events/SocketEvent.h"

namespace game {

/// Asks for a room and follows who comes and goes in it, until the next request takes over.
class GetRoomCommand : public SimpleCommand {
public:
    void askRoom(const std::string& kind, int boss);
    void askFriend(int auid);

private:
    /// Without a logged-in link the request would go unanswered, so the player is sent back to log in instead.
    bool linkLoggedIn();
    void followRoom();
    void onEntry(const EnterRoomMessage& entry);
    void onPlayerJoined(const RoomPlayerMessage& joined);
    void onPlayerLeft(const PlayerLeftMessage& left);
    void onPlayerKicked(const PlayerKickMessage& kicked);
    void onCardDealt(int player, const Ref<Card>& card);
    void onRoomReady();
    void onRoomState(const RoomStateMessage& state);
    void onLeaving();

    Ref<MyUserVo> describePlayer(const RoomPlayerMessage& joined) const;
    Ref<MyUserVo> describeBoss() const;
    /// Empties the seat, and returns who sat in it: an unknown male when nobody did.
    Ref<MyUserVo> vacate(int seat);
};

} // namespace game
