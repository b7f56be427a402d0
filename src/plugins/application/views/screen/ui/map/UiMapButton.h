#pragma once

#include "fw/tools/time/Ticker.h"
#include "platform/display/Touch.h"
#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// A picture button at the side of the map, which may leave by itself once its offer has ended.
class UiMapButton : public BasicStUI, public TickerListener {
public:
    static constexpr EventType<> CLICK{"UiMapButton.click"};

    /// `endTime` is in whole Unix seconds; -1 for a button that stays.
    UiMapButton(Ref<Container> dpo, std::string image, Callback<> onClick = {}, std::int64_t endTime = -1);

    BasicStUI& show() override;
    /// Fades it out; it stays touchable.
    BasicStUI& hide() override;
    void tick() override;

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void onTouch(const Touch& touch);

    std::string _imageName;
    Callback<> _onClick;
    std::int64_t _endTime;
    std::int64_t _secondsLeft = 0;
};

/// The cheese gift at the bottom left of the map. It stays pressed until the screen lets it go.
class BtnCheese : public BasicStUI {
public:
    static constexpr EventType<> GET_FRIENDS_FOR_CHEESE{"getFriendsForCheese"};
    static constexpr EventType<> SUGGEST_MERGE_FOR_CHEESE{"suggestMergeForCheese"};

    /// Builds nothing before `initialize`, so that the screen may register its callbacks first.
    explicit BtnCheese(Ref<Container> dpo);

    void enable() { _tappable = true; }
    void disable() { _tappable = false; }
    bool tappable() const { return _tappable; }

protected:
    void _buildUI() override;

private:
    void onTouch(const Touch& touch);

    bool _tappable = true;
};

} // namespace game
