#pragma once

#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"

namespace game {

class VersusScreen;

/// Asks the duel server for a room against anybody, and moves the versus screen on as the room fills and readies.
class VersusMediator : public MediatorOf<VersusScreen> {
public:
    static constexpr int ENTRY_EID = 46000;

protected:
    void onRegister() override;
    void onRemove() override;

private:
    void onScreenReady();
    void onRoomPlayer(const Ref<MyUserVo>&, int);
    void onPlayerLeft(int, const std::string&, int);
    void onSendSettings();
    void onRoomReady();
    void onCancel();

    bool _settingsSend = false;
};

} // namespace game
