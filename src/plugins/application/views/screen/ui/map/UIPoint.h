#pragma once

#include "platform/display/Image.h"
#include "plugins/application/Prelude.h"

namespace platform {
class ParticleSystem;
} // namespace platform

namespace game {

/// One boss point of a zone, which knows its boss, and plays a burst when it becomes the player's next fight.
class UIPoint : public Image {
public:
    explicit UIPoint(Ref<Texture> texture);

    /// Shrinks away, takes the new picture and grows back, over a turning ray and a puff of sparks.
    /// `anchorY` is the share of its height at which the new picture hangs on the point.
    void change(const std::string& textureName, double anchorY);

    int id = 0;

private:
    void addSparksUnder(Container& parentNode);
    void addRayUnder(Container& parentNode);
    void swapPicture(const std::string& textureName, double anchorY);
    void startSparks();
    void endSparks();
    void removeRay();

    Ref<Image> _ray;
    Ref<ParticleSystem> _sparks;
};

} // namespace game
