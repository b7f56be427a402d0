// The header band of the board screen: the local player's flag at the left, the opponent's at the right, both scores
// either side of the element rules in the middle, and the turn vial under each flag.
#pragma once

#include "core/SpriteRemovable.h"
#include "plugins/application/Prelude.h"

#include <array>

namespace platform {
class Image;
class Texture;
} // namespace platform

namespace game {

class UIPlayerHud;

class UIGameHud : public SpriteRemovable {
public:
    void initPlayers(const Ref<MyUserVo>& player, const Ref<MyUserVo>& opponent);
    void defineMe(int localIndex);
    void changeTurn(int index);
    void updateScore(int own, int other);
    void showBossPortrait(const Ref<Texture>& portrait);

    /// The band's own height, whatever hangs below it.
    double bandHeight() const;
    /// The opponent's flag, without its name, in stage coordinates.
    Rect opponentFlagBounds() const;
    /// Hides the element rules while the tutorial shows its own copy of them, so that one picture shows.
    void showRules(bool shown);

protected:
    void setUp() override;

private:
    void onAddedToStage();
    void fillIndex();
    void placeScores();

    Ref<UIPlayerHud> _own;
    Ref<UIPlayerHud> _opponent;
    std::array<Ref<UIPlayerHud>, 2> _byIndex;
    int _localIndex = -1;
    Ref<Image> _ownScore;
    Ref<Image> _opponentScore;
    Ref<Image> _back;
    Ref<Image> _backColor;
    Ref<Image> _rules;
};

} // namespace game
