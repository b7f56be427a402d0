// Opens the reveal of one won card, for the shop's week card and the lottery. The caller keeps what this returns and
// destroys it after Continue.
#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

struct GainCardHandlers {
    Callback<> onContinue;
    Callback<WhiskoraShareVO> onShare;
};

/// Sharing on and no boss; the title high up or lower down.
Ref<Object> openGainCard(const Ref<Container>& owner, const Ref<Card>& card, const Ref<Container>& popupContainer,
                         bool topTitle, const GainCardHandlers& handlers);

} // namespace game
