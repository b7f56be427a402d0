#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/DataChange.h"
#include "plugins/application/model/vo/FTUStatus.h"
#include "plugins/application/model/vo/InBoxRequest.h"

namespace game {

class IFriendsFilter;

/// How much of the player record to fetch again: all of it, or only currencies and counters.
enum class Refresh { Full, Light };

/// The player: record, friends, tutorial progress and inbox.
struct WhiskoraUserEvent : BasicEvent {
    static constexpr EventType<> GET_USER_TOKEN{"getUserToken"};
    static constexpr EventType<> LOGOUT{"WhiskoraUserEvent.logout"};
    static constexpr EventType<> CONNECT_ANONYMOUS{"connectAnonymous"};

    static constexpr EventType<> GET_USER_INFOS{"getUserInfos"};
    /// The record, the local player's seat in the duel, and the friends.
    static constexpr EventType<Ref<MyUserVo>, int, Users> SEND_USER_INFOS{"sendUserInfos"};
    static constexpr EventType<Refresh> UPDATE_USER{"updateUser"};
    /// The record. Without one, the two currencies to show, or -1 to leave them as they are.
    static constexpr EventType<Ref<MyUserVo>, int, int> USER_UPDATED{"userUpdated"};
    static constexpr EventType<DataChange> UPDATE_DATA{"updateData"};
    static constexpr EventType<> DATA_UPDATED{"WhiskoraUserEvent.dataUpdated"};
    static constexpr EventType<> USER_PICTURE_READY{"WhiskoraUserEvent.userPictureReady"};
    static constexpr EventType<> LOADS_UPDATED{"WhiskoraUserEvent.loadsUpdated"};

    /// Null asks for all of them.
    static constexpr EventType<Ref<IFriendsFilter>> GET_USER_FRIENDS{"getUserFriends"};
    static constexpr EventType<Users> SEND_USER_FRIENDS{"sendUserFriends"};
    static constexpr EventType<> USER_FRIENDS_READY{"WhiskoraUserEvent.userFriendsReady"};
    static constexpr EventType<> RESET_PLAYERS_STATUS{"resetPlayersStatus"};
    /// The weekly ranking points just won.
    static constexpr EventType<int> VERIF_PASS_FRIEND{"verifPassFriend"};
    /// The friend who was passed, and the player.
    static constexpr EventType<Ref<MyUserVo>, Ref<MyUserVo>> PASSED_FRIEND{"passedFriend"};

    static constexpr EventType<> IS_FTU{"isFTU"};
    static constexpr EventType<FTUStatus> SEND_IS_FTU{"sendIsFTU"};
    static constexpr EventType<FTUStatus> FTU_TUTO{"ftuTuto"};
    static constexpr EventType<> HIDE_FTU{"hideFTU"};

    static constexpr EventType<> CHECK_DECK{"WhiskoraUserEvent.checkDeck"};
    /// Whether the first deck is full.
    static constexpr EventType<bool> CHECK_DECK_RESULT{"WhiskoraUserEvent.checkDeckResult"};

    static constexpr EventType<> UPDATE_INBOX{"WhiskoraUserEvent.updateInbox"};
    static constexpr EventType<InBoxRequests> INBOX_UPDATED{"WhiskoraUserEvent.inboxUpdated"};
    /// True asks for the tutorial's scripted list.
    static constexpr EventType<bool> GET_INBOX{"WhiskoraUserEvent.getInbox"};
    static constexpr EventType<InBoxRequests> SEND_INBOX{"WhiskoraUserEvent.sendInbox"};
    static constexpr EventType<InBoxRequests> VALIDATE_INBOX{"WhiskoraUserEvent.validateInbox"};
    /// The remote call's name, the ids joined by commas, and what to do on success.
    static constexpr EventType<std::string, std::string, Callback<>> SET_INBOX_REQUEST{
        "WhiskoraUserEvent.setInboxRequest"};

    static void map(CommandMap& commandMap);
};

} // namespace game
