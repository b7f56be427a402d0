#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// One of the shop's tabs. Its id is both what it shows and its colour.
class BtnShop : public BasicStUI {
public:
    static constexpr EventType<Ref<BtnShop>> SELECT{"BtnShop.select"};
    static constexpr int PACKS = 2;
    static constexpr int PROMOS = 3;
    static constexpr int TRIOS = 4;
    static constexpr int ELEMENTS = 5;

    BtnShop(Ref<Container> dpo, std::string title, int id, double width = -1);

    /// The selected look, which takes no touches.
    void select();
    void unselect();
    int id() const { return _id; }

protected:
    void _buildUI() override;
    void _buildBehavior() override;

private:
    Ref<QuadBatch> makeLook(const std::string& textureName) const;
    void onPressed();
    void onReleased();

    std::string _title;
    int _id;
    double _width;
    Ref<QuadBatch> _up;
    Ref<QuadBatch> _selected;
};

} // namespace game
