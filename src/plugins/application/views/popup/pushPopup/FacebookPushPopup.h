#pragma once

#include "plugins/application/views/popup/pushPopup/PushPopup.h"

namespace game {

class Push;

/// Offers a player who plays on a device account to connect it to the social network.
class FacebookPushPopup : public PushPopup {
public:
    static constexpr const char* ID = "facebookPushPopup";
    /// The player pressed connect; the popup closes right after.
    static constexpr EventType<> CONNECT{"FacebookPushPopup.CONNECT"};

    /// `fromTutorial` when the tutorial asked for it rather than the choice of pushes.
    FacebookPushPopup(Ref<Container> owner, Ref<Container> dpo, Ref<Push> push, bool fromTutorial);

protected:
    void _buildUI() override;

private:
    /// The push's id in the analytics, 0 for the tutorial's.
    int trackedId() const;
    void connect();

    Ref<Push> _push;
    bool _fromTutorial;
};

} // namespace game
