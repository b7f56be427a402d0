// One mark of a rank's row: an empty picture under a full one that grows in when earned and shrinks away when not.
// The end of a duel draws stars with it, the lobby its spots.
#pragma once

#include "core/SpriteRemovable.h"
#include "platform/time/Ease.h"
#include "plugins/application/Prelude.h"

namespace game {

class RankMark : public SpriteRemovable {
public:
    struct Look {
        std::string emptyTexture;
        std::string fullTexture;
        /// The full picture is shown from the start of the wait, not only when it grows.
        bool showAtOnce = false;
        Ease growth = Ease::Linear;
    };

    static constexpr double GROW_SECONDS = 0.5;

    /// With `directly`, the mark settles at once.
    RankMark(Look look, bool isFull, bool directly = true, bool withSounds = false);

    /// After `delay` seconds (none when negative), grows the full picture in or takes it away.
    void verify(double delay, bool withSounds = false);

    bool isFull() const { return _isFull; }
    const Ref<Image>& fullImage() const { return _full; }

protected:
    void setUp() override;

private:
    void onGrowthStart(bool withSounds);

    Look _look;
    bool _isFull;
    bool _directly;
    bool _withSounds;
    Ref<Image> _full;
};

/// A rank star at the end of a duel and in the rank-up popup.
class UIStar : public RankMark {
public:
    explicit UIStar(bool isFull, bool directly = true, bool withSounds = false);
};

/// A rank spot of the lobby's row.
class UISpotRank : public RankMark {
public:
    explicit UISpotRank(bool isFull, bool directly = true, bool withSounds = false);
};

} // namespace game
