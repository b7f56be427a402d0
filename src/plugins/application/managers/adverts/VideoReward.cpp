/*
 * Sends the reward for a watched video to the game server, by running a command in the context of
 * the first `ApplicationGpu` on the stage that has one; without such a root nothing is sent.
 */
#include "plugins/application/managers/adverts/VideoReward.h"

#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "plugins/application/ApplicationContext.h"
#include "plugins/application/ApplicationGpu.h"

namespace game {

void CreditVideoRewardCommand::execute(const std::string& accountId) {
    call("creditVideoReward", {}, {}, {accountId});
}

void creditVideoReward(const std::string& accountId) {
    for (const Ref<Node>& node : Display::stage().children())
        if (const Ref<ApplicationGpu> root = as<ApplicationGpu>(node); root && root->context())
            return root->context()->create<CreditVideoRewardCommand>()->execute(accountId);
}

} // namespace game
