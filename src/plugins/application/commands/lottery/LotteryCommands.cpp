/*
 * Spends a token on a server draw and reports the outcome through one event, sent both for an
 * answered draw and for a failed call. The local token count drops only once the server has
 * answered, so a failure has nothing to give back. Asking friends for tokens is left to the shared
 * friend request commands, set up by one constant.
 */
#include "plugins/application/commands/lottery/LotteryCommands.h"

#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/MyUserModel.h"
#include "rules/CardDefinitions.h"

namespace game {
namespace {

constexpr int EVENT_SPEND_TOKEN = 80003;
constexpr int EVENT_EARN_CARD = 70002;

} // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be visible in this source alone.
const FriendRequestKind TOKEN_REQUEST{.listCall = ServicesList::GET_TOKEN_REQUESTS,
                                      .sendCall = ServicesList::ASK_TOKEN,
                                      .message = "SHAREFB_NEEDLIFE_DESCRIPTION",
                                      .insightType = 17,
                                      .purpose = ModelInvits::FILTER_ASK_TOKEN};

void UseLottery::execute() {
    if (inject<MyUserModel>().myUser->lotteryTokens > 0)
        callOrFail(ServicesList::USE_LOTTERY, callback(&UseLottery::onAnswer), callback(&UseLottery::onFailed));
}

// An answered draw costs its token whether it wins or not: with 3 tokens and an answer of 0, the
// event carries true, a null card and 2.
void UseLottery::onAnswer(const Value& answer) {
    MyUserVo& player = *inject<MyUserModel>().myUser;
    --player.lotteryTokens;
    TrackerManager& tracker = TrackerManager::getInstance();
    tracker.trackInsightsEID(EVENT_SPEND_TOKEN, InsightsSpendDatasBuilder::build(1));
    // Anything but a number above 0 leaves the card null, which listeners receive as a draw
    // without a win.
    const Ref<Card> card =
        answer.isNumber() && answer.toInt() > 0 ? inject<ModelData>().cards.find(answer.toInt()) : nullptr;
    dispatch(LotteryEvent::SEND_LOTTERY_RESULT, true, card, player.lotteryTokens);
    if (card)
        tracker.trackInsightsEID(EVENT_EARN_CARD, InsightsEarnDatasBuilder::build(card->cid));
}

// The first argument tells a failed call from a losing draw, since the card is null in both; the
// count goes out unchanged.
void UseLottery::onFailed() {
    dispatch(LotteryEvent::SEND_LOTTERY_RESULT, false, nullptr, inject<MyUserModel>().myUser->lotteryTokens);
}

void GetTokenRequests::execute(const Callback<Value>& onList) {
    list(TOKEN_REQUEST, onList);
}

void AskToken::execute(const std::string& ids) {
    send(TOKEN_REQUEST, ids);
}

} // namespace game
