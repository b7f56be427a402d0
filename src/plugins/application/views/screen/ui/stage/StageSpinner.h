#pragma once

#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The small spinner that turns during a short request.
class StageSpinner : public Sprite {
public:
    /// The rectangle's x and y are the centre.
    void show(const Rect& place);
    void hide(const Callback<>& onHidden);

protected:
    void setUp() override;

private:
    Ref<Node> _picture;
};

} // namespace game
