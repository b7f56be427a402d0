#pragma once

#include "plugins/application/model/vo/MobileCrateVo.h"
#include "plugins/application/views/popup/pushPopup/PushPopup.h"

namespace game {

class Push;

/// Sells the promotional crate: two of the shop's item for the price of one.
class PromoPushPopup : public PushPopup {
public:
    static constexpr const char* ID = "promoPushPopup";
    /// With the crate; the popup stays open while the purchase runs.
    static constexpr EventType<Ref<MobileCrateVo>> BUY{"PromoPushPopup.BUY"};

    PromoPushPopup(Ref<Container> owner, Ref<Container> dpo, Ref<Push> push, Ref<MobileCrateVo> crate);

    /// The answer of the purchase has come, whatever it was.
    void trackSuccess();
    /// The texture of the crate's picture: "pushBooster1".
    static std::string pictureOf(const MobileCrateVo& crate);

protected:
    void _buildUI() override;

private:
    void buildTexts();
    void drawPicture();
    void buy();

    Ref<Push> _push;
    Ref<MobileCrateVo> _crate;
};

} // namespace game
