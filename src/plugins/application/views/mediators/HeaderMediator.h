#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/model/vo/InBoxRequest.h"
#include "plugins/application/model/vo/ParametersVO.h"

namespace game {

class Header;

/// Keeps the header in step with the player, and passes its settings and mail on to the bus.
class HeaderMediator : public MediatorOf<Header> {
protected:
    void onRegister() override;

private:
    /// Sends an event of the bus straight to a method of the header.
    template <class... Args, class Method, class... Bound>
    void forward(const EventType<Args...>& type, Method method, Bound... bound);

    void onInboxUpdated(const InBoxRequests& requests);
    void openInbox();
    void showInbox(const InBoxRequests& requests);
    void acceptRequests(const InBoxRequests& requests);
    void openSettings();
    void storeSettings(const ParametersVO& parameters);
    void logOut();
    void onShown();
    void onUserPicture();
    void announceShown();
    void announceHidden();
};

} // namespace game
