#pragma once

#include "plugins/application/Prelude.h"
#include "utils/buttons/BasicButton.h"

namespace game {

/// The touch target over a card of a grid. It does not shrink under the finger: the grid redraws the card instead.
class LaboCardButton : public BasicButton {
public:
    LaboCardButton(Ref<Node> dpo, std::string uid, Callback<std::string> onRelease);

    std::string id;

protected:
    void _touchBegan() override {}
    void _touchEnd() override;

private:
    Callback<std::string> _onRelease;
};

} // namespace game
