#pragma once

#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace game {

class UICard;

/// The five starter cards, dealt from below the screen into two rows when the host hands them over.
class GiveCards : public Sprite {
public:
    /// A step's `params`: five `card` elements with their `cid`, four `values/v` and four `elements/e`.
    explicit GiveCards(Xml params);

    void play();
    /// Where the cards stand once dealt, in stage coordinates, tilts included.
    Rect dealtBounds() const;
    const std::vector<Ref<UICard>>& cards() const { return _cards; }

protected:
    void setUp() override;
    void tearDown() override;

private:
    Xml _params;
    std::vector<Ref<UICard>> _cards;
};

} // namespace game
