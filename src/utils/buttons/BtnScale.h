// A button that is as wide as its label needs, drawn once into a single texture. Its origin is its top centre.
#pragma once

#include "utils/buttons/DrawnButton.h"

namespace utils {

class BtnScale : public DrawnButton {
public:
    static constexpr EventType<> SELECT{"BtnScale.select"};

    static constexpr const char* TYPE_GREEN = "BtnScale.green";
    static constexpr const char* TYPE_PINK = "BtnScale.pink";
    static constexpr const char* TYPE_BACK = "BtnScale.back";
    static constexpr const char* TYPE_NEXT = "BtnScale.next";
    static constexpr const char* TYPE_BUY = "BtnScale.buy";
    static constexpr const char* TYPE_SOCIAL = "BtnScale.social";

    /// Adds its own node to `owner`, when given. A padding of 0 is that of the type.
    explicit BtnScale(const Ref<Container>& owner, const Callback<>& click = {}, std::string label = {},
                      std::string type = TYPE_GREEN, double size = 16, double padding = 0);

    /// The whole button.
    const Ref<RenderTexture>& texture() const { return _render; }

protected:
    void _buildUI() override;
    void touchBegan() override;
    void touchEnd() override { callEvent(SELECT); }

private:
    struct Strip {
        Ref<QuadBatch> batch;
        double leftEndWidth;
        double rightEndWidth;
    };

    Ref<Image> drawLabel() const;
    Strip assembleStrip(double labelWidth) const;
    double labelX(const Strip& strip, double labelWidth) const;
    void drawCurrency(const Rect& labelBounds);

    std::string _label;
    std::string _type;
    int _labelSize;
    double _padding;
    Ref<RenderTexture> _render;
};

} // namespace utils
