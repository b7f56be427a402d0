#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/model/vo/InBoxRequest.h"
#include "plugins/application/views/tutorial/FTUView.h"

namespace game {

class FTUStep;
class Push;
class MobileCrateVo;
struct WhiskoraShareVO;

/// Plays the tutorial's scripts on the overlay, one step at a time: it checks the step's condition, puts lifted
/// controls back, moves to the step's screen and, once that screen is ready, shows the step, runs its code and
/// records its save points. It also relays the overlay's requests to the rest of the game.
class FTUMediator : public MediatorOf<FTUView> {
protected:
    void onRegister() override;
    void onRemove() override;

private:
    void onDisplayTutorial(int value);
    void advance();
    void onPlayTutorial(const Ref<FTUStep>& step, const Ref<MyUserVo>& user);
    bool isSkipped(const FTUStep& step) const;
    void goToScreen(const Ref<FTUStep>& step);
    void onViewReady();
    void onScreenShown();
    void changeScreenFor(const FTUStep& step);
    void showStep(const FTUStep& step);
    void showBubble(const FTUStep& step);
    void runCode(const FTUStep& step);
    void saveAndClose(const FTUStep& step);
    void onViewChanged();

    void onNickname(const std::string& nickname);
    void onNicknameAccepted();
    void onNicknameRefused();
    void onBossSet();
    void buyStarter();
    void onStarterBought(const std::optional<Cards>& cards);
    void askInbox();
    void onInbox(const InBoxRequests& requests);
    void showSocialPush();
    void onSocialPush(const Ref<Push>& push, const Ref<MobileCrateVo>& crate);
    void listenUpgrade();
    void onUpgradeAsked();
    void onOverlayDestroyed();

    Ref<FTUStep> _step;
    Ref<FTUStep> _launchStep;
    Ref<MyUserVo> _user;
    std::string _gender = "male";
    bool _anonymous = true;
    bool _nicknamePending = false;
    bool _betweenScreens = false;
};

} // namespace game
