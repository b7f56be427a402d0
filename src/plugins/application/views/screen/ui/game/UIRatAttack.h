// The attack of a card just placed: its rat slides in from its player's side above a ray in its element's colour,
// its title crosses the screen, and the element's particles burst.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

#include <array>

namespace platform {
class Image;
class ParticleSystem;
class QuadBatch;
} // namespace platform

namespace game {

class UIRatAttack : public BasicStUI {
public:
    /// Required before `showAnimation`.
    static constexpr EventType<> END_DISPLAY_RAT{"endDisplayRat"};
    static constexpr double SECONDS = 1.4;

    explicit UIRatAttack(Ref<Sprite> container);

    void showAnimation(int cid, int element, bool own = true);
    /// The band across the stage where the ray, the rat on it and the title pass, in stage coordinates.
    Rect band() const;

protected:
    void _buildUI() override;

private:
    void buildRay(int element);
    void onParticle(int element, const Ref<ParticleSystem>& system);
    void placeRay(Color color);
    void placeRat(int cid);
    void placeTitle(int cid, Color color);
    void startEffect();
    void enter();
    const Ref<Sprite>& currentRay() const;
    const Ref<ParticleSystem>& currentEffect() const;
    void moveRay();
    void showParticles();
    void leave();
    void finish();

    std::array<Ref<Sprite>, 4> _rays;
    std::array<Ref<ParticleSystem>, 4> _effects;
    double _rayHeight = 0;
    double _rayCentre = 0;
    double _speed = 0;
    int _element = 0;
    bool _own = true;
    Ref<Image> _rat;
    Ref<Image> _title;
    Ref<Image> _circle;
    Ref<Sprite> _particles;
};

} // namespace game
