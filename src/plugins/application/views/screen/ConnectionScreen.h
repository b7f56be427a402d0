#pragma once

#include "plugins/application/Prelude.h"
#include "utils/views/StNavigationView.h"

namespace game {

class UIConnection;

/// The way in for a player without a stored account. It passes on the two callbacks of its panel.
class ConnectionScreen : public StNavigationView {
public:
    ConnectionScreen();

    /// Lets the player choose again.
    void enableConnectButton();

protected:
    void _buildView() override;

private:
    /// Returns the height of the title.
    double drawBackground();

    Ref<UIConnection> _panel;
};

} // namespace game
