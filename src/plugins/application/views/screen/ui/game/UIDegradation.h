// The frame animation of the element that wins a side: drawn from the enemy card's cell towards the card that loses a
// point on every side. Part of the way through, the board lets that card show its new values.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class FrameClip;
class TextureAtlas;
} // namespace platform

namespace game {

class UICard;

class UIDegradation : public BasicStUI {
public:
    /// Both carry the animation and the card it degrades.
    static constexpr EventType<Ref<UIDegradation>, Ref<UICard>> DEGRAD_CARD{"UIDegradation.DEGRAD_CARD"};
    static constexpr EventType<Ref<UIDegradation>, Ref<UICard>> FINISH{"UIDegradation.FINISH"};

    /// `direction` is the side of the enemy card that faces the degraded one: 0 up, 1 right, 2 down, 3 left.
    UIDegradation(Ref<Sprite> container, std::string atlasName, int direction, double cardSize, int fps = 18,
                  double degradeRatio = 1);

    virtual void start();
    void stop();
    bool isStarted() const { return _started; }

protected:
    void _buildUI() override;
    void tearDown() override;

    virtual void onDegrade() {}
    virtual void onFinish() {}

private:
    void readPivot();
    void checkFrame();
    void onComplete();
    void degradeOnce();

    std::string _atlasName;
    Ref<TextureAtlas> _atlas;
    int _direction;
    double _cardSize;
    int _fps;
    double _degradeRatio;
    Point _pivot;
    Ref<Sprite> _holder;
    Ref<FrameClip> _clip;
    bool _degraded = false;
    bool _finished = false;
    bool _started = false;
};

/// The variants name their atlas, speed, ratio and sound, and hand the card back to the board.
class UIDegradationElement : public UIDegradation {
public:
    struct Style {
        const char* atlas;
        double degradeRatio;
        const char* sound;
        double soundDelay;
    };

    UIDegradationElement(Ref<Sprite> container, Ref<UICard> card, int direction, double cardSize, const Style& style);

    void start() override;

protected:
    void onDegrade() override;
    void onFinish() override;

private:
    Ref<UICard> _card;
    Style _style;
};

/// Radioactive loses to it.
class UIDegradationVirus : public UIDegradationElement {
public:
    static constexpr Style STYLE{"animDegrad_virus", 0.7, "virus", 0};
    UIDegradationVirus(Ref<Sprite> container, Ref<UICard> card, int direction, double cardSize)
        : UIDegradationElement(std::move(container), std::move(card), direction, cardSize, STYLE) {}
};

/// Virus loses to it.
class UIDegradationMecha : public UIDegradationElement {
public:
    static constexpr Style STYLE{"animDegrad_mecha", 0.5, "mecha", 0.15};
    UIDegradationMecha(Ref<Sprite> container, Ref<UICard> card, int direction, double cardSize)
        : UIDegradationElement(std::move(container), std::move(card), direction, cardSize, STYLE) {}
};

/// Mechanic loses to it.
class UIDegradationRadioactif : public UIDegradationElement {
public:
    static constexpr Style STYLE{"animDegrad_radioactif", 0.8, "radioactif", 0.15};
    UIDegradationRadioactif(Ref<Sprite> container, Ref<UICard> card, int direction, double cardSize)
        : UIDegradationElement(std::move(container), std::move(card), direction, cardSize, STYLE) {}
};

} // namespace game
