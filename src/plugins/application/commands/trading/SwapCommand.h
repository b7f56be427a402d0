// Trades between players: loading them, answering one, asking one, and ending all those that hold a card before the
// laboratory works on it.
#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/model/vo/Swap.h"

namespace game {

/// A trade is named to the server by the other player's account id alone.
class SwapCommand : public AMFCommand {
public:
    void cancelAllSwapWith(const std::string& uid);
    void loadSwaps();
    void sendPageSwaps(int page, int perPage);
    void acceptSwap(const Ref<Swap>& swap);
    void denySwap(const Ref<Swap>& swap);
    void cancelSwap(const Ref<Swap>& swap);
    void askSwap(const Value& first, const Value& second, const Value& third);

private:
    void onSwapsOfCard(const std::string& uid, const Value& result);
    void endSwapsWith(const std::string& uid);
    void updateTradingCard(const std::string& uid, const Value& result);
    void onSwaps(const Value& result);
    void onSwapsFailed();
    Ref<Swap> readSwaps(const Value& record);
    Ref<MyUserVo> readPlayer(const Value& record);
    void onAccepted(int otherId, const Value& result);
    void onDenied(int otherId);
    void onCanceled(int otherId);
    void onAsked(const Value& result);
};

} // namespace game
