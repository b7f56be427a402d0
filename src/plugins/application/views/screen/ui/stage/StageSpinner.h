#pragma once

//@ Sprite Prelude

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
