#pragma once

#include "plugins/application/commands/AMFCommand.h"
#include "utils/popup/Popup.h"

namespace game {

class FacebookPushPopup;
class MobileCrateVo;
class PromoPushPopup;
class Push;

/// Shows a chosen push: the interstitial advert, or the push's popup, counted and with its display window opened.
/// It lives on while its popup is in use, and runs the crate's purchase from it.
class ShowPushCommand : public SimpleCommand {
public:
    void execute(const Ref<Push>& push, const Ref<MobileCrateVo>& crate, bool fromTutorial);

private:
    void countDisplay();
    Ref<Popup> buildPopup(const Ref<Container>& layer);
    void connect();
    void buy(const Ref<MobileCrateVo>& crate);
    void onNotEnoughCredits(int currency);
    void onCrateBought(bool success, const Cards& cards);
    void stopWaiting();

    Ref<Push> _push;
    Ref<MobileCrateVo> _crate;
    bool _fromTutorial = false;
    /// The popup keeps the command alive through its callbacks, not the other way round.
    Weak<PromoPushPopup> _promoPopup;
};

/// Buys the promotional crate on the server.
class BuyMobileCrateCommand : public AMFCommand {
public:
    void execute(const Ref<MobileCrateVo>& crate);

private:
    void onResult(const Value& result);
    void onFailed();

    Ref<MobileCrateVo> _crate;
};

} // namespace game
