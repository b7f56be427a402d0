#pragma once

#include "plugins/application/model/BFWUserModel.h"
#include "plugins/application/model/vo/Deck.h"
#include "plugins/application/model/vo/MyUserVo.h"

#include <map>

namespace game {

/// Everything that belongs to the player: record, cards, decks, friends and tokens.
class MyUserModel : public BFWUserModel {
public:
    // Counters in the record's `data`.
    static constexpr const char* NB_UPDATE_DECK = "nbUpdateDeck";
    static constexpr const char* NB_INVIT_FRIEND = "nbInvitFriend";
    static constexpr const char* NB_CHALLENGES_SEND = "nbChallengesSend";
    static constexpr const char* NB_CHALLENGES_REQUESTS = "nbChallengesRequests";
    static constexpr const char* NB_CHALLENGES_REPLY = "nbChallengesReply";
    static constexpr const char* NB_GAMES = "nbGames";
    static constexpr const char* NB_UPGRADES = "nbUpgrades";
    static constexpr const char* NB_SWAPS_SEND = "nbSwapsSend";
    static constexpr const char* NB_SWAPS_ACCEPTED = "nbSwapsAccepted";
    static constexpr const char* NB_BOOSTERS_BOUGHT = "nbBoostersBought";
    static constexpr const char* NB_REPLAY = "nbReplay";
    static constexpr const char* LAST_INVIT_FRIEND = "lastInvitFriend";
    static constexpr const char* LAST_INVIT_DATE = "lastInvitDate";
    static constexpr const char* INVIT_FRIENDS = "invitFriends";
    static constexpr const char* LAST_CHALLENGE_REQUEST = "lastChallengeRequest";

    /// Lost games, as the tutorial's tips read them.
    static inline int NB_LOSE = 0;

    Ref<BFWUserVO> user() const override { return myUser; }

    /// Null when there is none.
    Ref<Card> getCardById(std::string_view id) const;
    bool hasCardById(std::string_view id) const { return getCardById(id) != nullptr; }
    bool hasCardByCid(int cid) const;

    /// The player's own id gives the player's own record.
    Ref<MyUserVo> getFriendById(int id) const;
    Ref<MyUserVo> getFriendByFbid(std::string_view fbid) const;
    /// The friends in one zone, by the boss that they stand at.
    std::map<int, Users> getFriendsByMap(int mapId) const;

    static bool isDeckFull(const Deck& deck);
    /// Whether some card of a deck has a next step that the player cannot pay for.
    bool verifIfPlayerCantUpgrade() const;

    /// Raises a zone that has fallen behind the current boss.
    void checkMap();
    /// Empties the model for anonymous play.
    void clean();
    /// Unsets the friends, so that the next account loads its own. Every login replaces the cards anyway.
    void forgetAccount();

    /// Never null; replaced at every login and full refresh.
    Ref<MyUserVo> myUser = make<MyUserVo>();
    std::optional<Cards> cards;
    std::optional<Decks> decks;
    std::string token;
    std::string fbToken;
    Value fbProfile;
    std::optional<Users> myVOFriends;
    /// The account ids of the friends who play.
    std::vector<int> gameFriends;
    int nbSwaps = 0;
    bool inFTUStep = false;
};

} // namespace game
