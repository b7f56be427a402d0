// The bonus bag in the bottom-left corner of the board screen: a tap fans the four duel bonuses out as bubbles, a tap
// on a bubble picks that bonus and closes the bag wearing its icon. Whether the bag may open is the screen's rule.
#pragma once

#include "core/SpriteRemovable.h"
#include "fw/tools/time/Ticker.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Image;
class Quad;
struct Touch;
} // namespace platform

namespace game {

/// What the bag raises on itself.
struct StBonusEvent {
    /// The picked bonus's id.
    static constexpr EventType<int> SELECT_BONUS{"selectBonus"};
};

class BonusBubble : public SpriteRemovable {
public:
    static constexpr const char* AVAILABLE = "";
    static constexpr const char* UNAVAILABLE = "Unavailable";
    static constexpr const char* USED = "Used";
    static constexpr const char* NONE = "None";

    BonusBubble(int position, Ref<BonusVo> bonus, std::string state);

    int id() const { return _bonus->id; }
    const std::string& state() const { return _state; }
    void setState(std::string state);
    void useBonus();
    int position() const { return _position; }

protected:
    void setUp() override;

private:
    void redraw();

    int _position;
    Ref<BonusVo> _bonus;
    std::string _state;
};

/// The speech pop of the bag, which hides by itself a second or two later.
class UIBonusPop : public BasicStUI, public CountTickerListener {
public:
    static constexpr EventType<> SHOWN{"UIBonusPop.shown"};
    static constexpr EventType<> HIDDEN{"UIBonusPop.hidden"};

    explicit UIBonusPop(Ref<Sprite> container);

    void showPop(const std::string& message);
    void hidePop();
    void tick() override {}
    void tickComplete() override { hidePop(); }

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    Ref<Image> _picture;
    Ref<Image> _text;
};

class Bag : public SpriteRemovable {
public:
    static constexpr int CLOSED = 0;
    static constexpr int OPEN = 1;

    Bag(Bonuses bonuses, int currentBoss);

    /// Answers the new state.
    int change();
    void useBonus(int id);
    void showPop(const std::string& message);
    int state() const { return _state; }
    const std::vector<Ref<BonusBubble>>& bubbles() const { return _bubbles; }

protected:
    void setUp() override;

private:
    void build();
    void open();
    void close();
    void onBubbleTouch(const Ref<BonusBubble>& bubble, const Touch& touch);
    void onIconTouch(const Touch& touch);
    void removeIcon();
    void onDimShown();
    void onPopHidden();

    Bonuses _bonuses;
    int _currentBoss;
    int _state = -1;
    Ref<Image> _closed;
    Ref<Image> _opened;
    std::vector<Ref<BonusBubble>> _bubbles;
    Ref<Quad> _dim;
    Ref<Image> _icon;
    Ref<UIBonusPop> _pop;
};

} // namespace game
