#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// The strip of pictures above a stack of friends, shown while a finger rests on the stack.
class UIFriendsDetail : public BasicStUI {
public:
    explicit UIFriendsDetail(Ref<Container> dpo);

    /// Makes the strip transparent until the next `show`.
    void addPicture(Ref<Texture> picture);
    BasicStUI& show() override;
    BasicStUI& hide() override;

protected:
    void _buildUI() override;

private:
    Ref<Quad> _background;
    Ref<QuadBatch> _batch;
    Ref<Image> _picture;
    std::vector<Ref<Texture>> _pictures;
};

} // namespace game
