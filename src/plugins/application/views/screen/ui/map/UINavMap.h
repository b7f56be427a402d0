#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace utils {
class BtnWhiskora;
} // namespace utils

namespace game {

/// The plate at the bottom of the map with the zone's name and the arrows to the zones on either side.
class UINavMap : public BasicStUI {
public:
    static constexpr EventType<> PREV{"UINavMap.prev"};
    static constexpr EventType<> NEXT{"UINavMap.next"};

    UINavMap();

    /// The first name shows at once; a later one fades the old one out and itself in.
    void setMapName(const std::string& name);
    BasicStUI& show() override;
    /// Where it stands once shown, on the stage, while it may still be sliding up.
    Rect restingBounds() const;
    BasicStUI& hide() override;
    /// "next" or "prev".
    void showBtn(const std::string& name, bool visible);
    double baseWidth() const;

protected:
    void _buildUI() override;

private:
    void swapName(const std::string& name);
    void onHidden();

    Ref<QuadBatch> _background;
    Ref<BtnWhiskora> _prev;
    Ref<BtnWhiskora> _next;
    Ref<Image> _name;
};

} // namespace game
