// Buying duel bonuses, marking them as seen, and sending cheese gifts to friends.
#pragma once

#include "plugins/application/commands/lottery/FriendRequests.h"
#include "plugins/application/model/vo/BonusVo.h"

namespace game {

/// Fetches the stocks again after a change, and tells who shows them.
class RefreshBonusesCommand : public AMFCommand {
protected:
    void refresh();
    virtual void onRefreshed() {}

private:
    void onStocks(const Value& entries);
};

class BuyBonusCommand : public RefreshBonusesCommand {
public:
    void execute(const Ref<BonusVo>& bonus, int count);

private:
    void onBought(const Value& answer);
    void onRefreshed() override;

    Ref<BonusVo> _bonus;
};

/// Marks a bonus as presented to the player, in the player's data, then refreshes the stocks.
class GetSeeUnlockBonusCommand : public RefreshBonusesCommand {
public:
    void execute(const std::string& key);
};

/// Answers with the friends who cannot be offered a gift now.
class GetCheeseGifts : public ListFriendRequestsCommand {
public:
    void execute(const Callback<Value>& onList);
};

class SendCheeseGifts : public SendFriendRequestsCommand {
public:
    void execute(const std::string& ids);
};

/// The gift, beside the lottery's token request.
extern const FriendRequestKind CHEESE_GIFT_REQUEST;

} // namespace game
