/*
 * Follows an armature from the request for its atlas to its last frame. `setUp` asks for the
 * atlas, `initialize` receives it, builds the armature and announces it, and from then on `play`
 * and `stop` add and remove the frame listener that moves it. `_armature` doubles as the sign of
 * readiness, and `_isPlaying` tells whether the listener is on.
 */
#include "clips/UIRigmesh.h"

#include "core/GpuAssets.h"
#include "core/SpriteRemovable.h"
#include "platform/Report.h"
#include "platform/display/Armature.h"

namespace clips {

namespace {
constexpr std::string_view ANIMATION = "play";
}

UIRigmesh::UIRigmesh(Ref<Container> dpo, std::string textureAtlasName, std::optional<SkeletonData> skeletonData,
                     bool autoPlay, std::string textureSubPath)
    : UIBasicGpu(std::move(dpo)), _textureAtlasName(std::move(textureAtlasName)),
      _skeletonData(std::move(skeletonData)), _autoPlay(autoPlay), _textureSubPath(std::move(textureSubPath)) {}

void UIRigmesh::setUp() {
    UIBasicGpu::setUp();
    GpuAssets::getTextureAtlasAsync(_textureAtlasName, callback(&UIRigmesh::initialize), {.subPath = _textureSubPath});
}

void UIRigmesh::tearDown() {
    _isPlaying = false;
    destroyAndReset(_armature);
    UIBasicGpu::tearDown();
}

void UIRigmesh::play() {
    // A call before the armature exists is dropped, not remembered; the second test keeps the
    // listener from being added twice.
    if (!isReady() || _isPlaying)
        return;
    _isPlaying = true;
    content()->addEventListener(NodeEvent::ENTER_FRAME, callback(&UIRigmesh::onFrame));
}

void UIRigmesh::stop() {
    if (!_isPlaying)
        return;
    _isPlaying = false;
    content()->removeEventListener(NodeEvent::ENTER_FRAME, callback(&UIRigmesh::onFrame));
}

// Once the XML has been parsed, a clone receives the parsed skeleton and need not read it again.
Ref<UIRigmesh> UIRigmesh::clone() const {
    return make<UIRigmesh>(make<SpriteGpu>(), _textureAtlasName, _skeletonData, _autoPlay);
}

void UIRigmesh::initialize(const Ref<TextureAtlas>& atlas) {
    const auto armature = buildArmature(atlas);
    if (!armature)
        return report(Problem::BadContent, "skeleton_" + _textureAtlasName + ": " + armature.error());
    // Has to be set before `play()`, which does nothing while the player is not ready.
    _armature = *armature;
    _armature->addEventListener(Armature::COMPLETE, callback(&UIRigmesh::onComplete));
    addChild(_armature);
    if (_autoPlay)
        play();
    raise(READY);
}

Result<Ref<Armature>> UIRigmesh::buildArmature(const Ref<TextureAtlas>& atlas) {
    if (!_skeletonData) {
        const auto parsed = SkeletonData::parse(GpuAssets::getXML("skeleton_" + _textureAtlasName));
        if (!parsed)
            return Failure{parsed.error()};
        _skeletonData = *parsed;
    }
    const auto data = _skeletonData->armature(_textureAtlasName);
    const auto armature = data ? make<Armature>(data, atlas) : nullptr;
    // This starts the animation on the armature, but the player advances its time only in
    // `onFrame`, so without `_autoPlay` it stands still until `play()`.
    if (!armature || !armature->play(ANIMATION))
        return Failure{"No armature of that name has an animation \"play\"."};
    return armature;
}

void UIRigmesh::onFrame(double seconds) {
    // A listener of the completion may destroy this player, and with it the last other reference.
    const Ref<Armature> armature = _armature;
    armature->advanceTime(seconds);
}

// Completion does not stop the player: `isPlaying()` stays true until `stop()` or the teardown.
void UIRigmesh::onComplete(const std::string& animation) {
    raise(ANIMATION_COMPLETE, animation);
}

} // namespace clips
