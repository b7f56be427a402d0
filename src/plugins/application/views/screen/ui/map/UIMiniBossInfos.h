#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class DelayedCall;
} // namespace platform

namespace game {

class BossVO;

/// The small bubble above a boss point that is not the player's next fight: a beaten boss by name, or a locked
/// silhouette. It hides itself 3 seconds after it shows, and frees the boss record it shows.
class UIMiniBossInfos : public BasicStUI {
public:
    static constexpr const char* DONE = "DONE";
    static constexpr const char* UNDONE = "UNDONE";

    explicit UIMiniBossInfos(Ref<Container> dpo);

    void update(const Ref<BossVO>& boss, const std::string& type = DONE);
    BasicStUI& show() override;
    BasicStUI& hide() override;

    /// Where the bubble rests; the map sets it before each `show`.
    Point position;

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void showPortrait(const BossVO& boss, bool undone);
    void showTexts(const std::string& name, const std::string& type);
    void clearBoss();
    void onHidden();

    Ref<BossVO> _boss;
    bool _hidden = true;
    Ref<DelayedCall> _autoHide;
    Ref<QuadBatch> _background;
    Ref<Quad> _frame;
    Ref<Image> _lock;
    Ref<Image> _tick;
    Ref<Image> _portrait;
    Ref<Image> _title;
    Ref<Image> _shadow;
    Ref<Image> _description;
};

} // namespace game
