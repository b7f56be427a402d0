#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/ui/BasicStUI.h"

namespace clips {
class UIRigmesh;
}
namespace utils {
class BtnWhiskora;
class BtnBuilder;
} // namespace utils

namespace game {

/// Opens a booster over the whole stage: the booster bursts, and the cards received come one at a time in a carousel,
/// with Share and Continue. Its owner decides what both do, and destroys it.
class UIOpenBooster : public BasicStUI {
public:
    static constexpr EventType<WhiskoraShareVO> SHARE{"UIOpenBooster.SHARE"};
    static constexpr EventType<> CLOSE{"UIOpenBooster.CLOSE"};
    static constexpr const char* ATLAS = "DGanimBooster";

    /// `type` "promo" picks the texts of a promotional crate.
    UIOpenBooster(Ref<Container> dpo, Cards cards, std::string type = "booster", bool withShare = true);

    std::size_t currentIndex() const { return _index; }
    void next();
    void previous();

protected:
    void setUp() override;

private:
    /// Once the atlas has come, or has failed.
    void open(bool withAnimation);
    void showBackground();
    void onBackgroundShown();
    void onAnimationComplete();
    void showCards();
    void buildCards();
    void buildCardRow();
    void buildCounter(const Sprite& first);
    void showButtons();
    void addCarouselButtons();
    void addEndButtons();
    void move(std::size_t index);
    void updateCarousel();
    void share();
    void close();

    Cards _cards;
    std::string _type;
    bool _withShare;
    std::size_t _index = 0;
    Ref<Sprite> _row;
    std::vector<Ref<Sprite>> _cardSprites;
    Ref<Image> _counter;
    Ref<clips::UIRigmesh> _animation;
    Ref<utils::BtnWhiskora> _previous;
    Ref<utils::BtnWhiskora> _next;
    Ref<utils::BtnBuilder> _share;
    Ref<utils::BtnBuilder> _continue;
};

} // namespace game
