// The record of invitations, as the bus reaches it.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/model/ModelInvits.h"

namespace game {

// Stores an invitation record through the shared model, from which GetInvits reads.
class SetInvits : public SimpleCommand {
public:
    void execute(const InviteFriendsVO& vo) { inject<ModelInvits>().addInvit(vo); }
};

class GetInvits : public CallBackCommand {
public:
    void execute(const std::string& type, const Callback<std::vector<std::string>>& onInvits) {
        // The type "askKey" is passed on as the filter; any other type, even an empty one, asks
        // with FILTER_NONE.
        callBack(onInvits, inject<ModelInvits>().getInvits(type == ASK_KEY ? ASK_KEY : ModelInvits::FILTER_NONE));
    }

private:
    static constexpr const char* ASK_KEY = "askKey";
};

} // namespace game
