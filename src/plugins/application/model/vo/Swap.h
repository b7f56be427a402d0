#pragma once

#include "plugins/application/model/vo/MyUserVo.h"

namespace game {

/// A trade between two players: the sender's cards against some of the receiver's.
class Swap : public Object {
public:
    // As the local player sees it.
    static constexpr int WAITING = 1;
    static constexpr int RECEIVED = 2;
    // As the server keeps it.
    static constexpr int STATE_WAITING = 0;
    static constexpr int STATE_ACCEPTED = 1;
    static constexpr int STATE_DECLINE = 2;
    static constexpr int STATE_CANCELED = 3;

    const Ref<MyUserVo>& getOther() const { return me == 0 ? receiver : sender; }
    const Ref<MyUserVo>& getMe() const { return me == 0 ? sender : receiver; }
    void addSenderCard(Ref<Card> card) { senderCards.push_back(std::move(card)); }
    void addReceiverCard(Ref<Card> card) { receiverCards.push_back(std::move(card)); }
    bool containsCard(std::string_view uid) const;
    std::string toString() const;

    Ref<MyUserVo> sender = make<MyUserVo>();
    Ref<MyUserVo> receiver = make<MyUserVo>();
    Cards senderCards;
    Cards receiverCards;
    /// 0 when the local player sent it, 1 when he received it.
    int me = 0;
};

using Swaps = std::vector<Ref<Swap>>;

} // namespace game
