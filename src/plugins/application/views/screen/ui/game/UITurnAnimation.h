// The banner that says whose turn it is, each time the turn passes.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Image;
}

namespace game {

class UITurnAnimation : public BasicStUI {
public:
    static constexpr double SECONDS = 1.5;

    UITurnAnimation(Ref<Sprite> container, int localIndex);

    void displayTurn(int index);
    /// Where the banners play, grown and risen, in stage coordinates.
    Rect band() const;
    /// Whether a banner is in sight or on its way in.
    bool playing() const;
    /// The player whose turns show in the player's colour.
    void setLocalIndex(int index) { _localIndex = index; }

protected:
    void _buildUI() override;

private:
    Ref<Image> makeBanner(Color color, const std::string& key);

    int _localIndex;
    Ref<Image> _own;
    Ref<Image> _opponent;
};

} // namespace game
