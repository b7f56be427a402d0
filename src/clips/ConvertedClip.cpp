/*
 * Moves a clip through its frames, either by elapsed time or by a jump, and keeps track of the
 * scene it is in. Callers' frame numbers and labels count within a scene; `targetOf` turns them
 * into a global frame, counted across all scenes. Both time and jumps end in `changeFrame`, which
 * lets `FrameData` swap the children and then updates the global frame, the scene pointer and the
 * scene's first frame together. `initFrame` must come first: until then there is no current scene,
 * and the clip does not move.
 */
#include "clips/ConvertedClip.h"

#include "clips/ClipError.h"
#include "platform/data/Strings.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/TextureAtlas.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace clips {

namespace {

/// Nothing for a label's name.
std::optional<double> frameNumberOf(const Value& frame) {
    if (frame.isNumber())
        return frame.toNumber();
    if (!frame.isText())
        throw ClipError("Invalid frame object");
    const std::string text = frame.toText();
    // Blank text counts as 0, which `targetOf` then refuses as out of range. Text that parses as a
    // number is taken as one, so a label named "12" cannot be reached by its name.
    return trimmed(text).empty() ? 0 : parseNumber(text);
}

int frameOfLabel(const ClipScene& scene, const std::string& name) {
    const auto label = std::ranges::find(scene.labels, name, &ClipLabel::name);
    if (label == scene.labels.end())
        throw ClipError("Cannot find label '" + name + "'");
    return label->frame;
}

void flatten(Container& sprite) {
    const auto batch = make<QuadBatch>();
    for (const Ref<Node>& child : sprite.children())
        batch->add(child);
    sprite.removeChildren();
    sprite.addChild(batch);
}

} // namespace

ConvertedClip::ConvertedClip() : _scheduler(make<Clock>()) {}

void ConvertedClip::initFrame(FrameData frameData, std::vector<ClipScene> sceneData) {
    _frameData = std::move(frameData);
    _scenes = std::move(sceneData);
    // The scenes must be in place by now, since the result points into `_scenes`. It throws when
    // no scene covers frame 1, before a child is shown.
    const ScenePlace place = sceneHolding(1);
    _frameData.initFrame(*this);
    _globalFrame = 1;
    _currentScene = place.scene;
    _firstSceneFrame = place.firstFrame;
}

void ConvertedClip::tearDown() {
    // The pointer leads into `_scenes`, so it is reset before the list is emptied. The atlases go
    // after the frames, whose images draw from them.
    _currentScene = nullptr;
    _scenes.clear();
    _scheduler->destroy();
    _frameData.dispose();
    for (Ref<TextureAtlas>& atlas : textureAtlases)
        destroyAndReset(atlas);
    textureAtlases.clear();
    Sprite::tearDown();
}

void ConvertedClip::advanceTime(double seconds) {
    if (_isPlaying && _currentScene && frameRate > 0)
        advanceFrames(seconds);
    // Runs after the frame change, so nested clips that have just appeared are advanced in this
    // same call.
    _scheduler->advanceTime(seconds);
}

void ConvertedClip::advanceFrames(double seconds) {
    const double period = 1 / frameRate;
    _frameTime += seconds;
    const double passed = std::floor(_frameTime / period);
    // Written as a negation so that a NaN, which fails each comparison, also returns here.
    if (!(passed >= 1 && std::isfinite(passed)))
        return;
    _frameTime -= passed * period;
    // The remainder is taken in floating point, so a huge number of passed frames is reduced
    // before the cast to int. The divisor is not 0, because `sceneHolding` passes over scenes
    // without frames.
    const auto offset = static_cast<int>(std::fmod(currentFrame() - 1 + passed, _currentScene->numFrames));
    // Calls `changeFrame` rather than `jumpTo`, which would clear the time left over.
    if (_firstSceneFrame + offset != _globalFrame)
        changeFrame(_firstSceneFrame + offset);
}

void ConvertedClip::playFrom(const Value& frame, const std::optional<std::string>& scene) {
    jumpTo(targetOf(frame, scene));
    play();
}

void ConvertedClip::stopAt(const Value& frame, const std::optional<std::string>& scene) {
    jumpTo(targetOf(frame, scene));
    stop();
}

void ConvertedClip::nextFrame() {
    step(1);
}

void ConvertedClip::prevFrame() {
    step(-1);
}

void ConvertedClip::nextScene() {
    if (_currentScene && lastSceneFrame() < totalFrames())
        jumpTo(lastSceneFrame() + 1);
}

void ConvertedClip::prevScene() {
    if (_currentScene && _firstSceneFrame > 1)
        jumpTo(_firstSceneFrame - 1);
}

std::optional<std::string> ConvertedClip::currentFrameLabel() const {
    const ClipLabel* label = lastLabel();
    return label && label->frame == currentFrame() ? std::optional(label->name) : std::nullopt;
}

std::optional<std::string> ConvertedClip::currentLabel() const {
    const ClipLabel* label = lastLabel();
    return label ? std::optional(label->name) : std::nullopt;
}

std::vector<ClipLabel> ConvertedClip::currentLabels() const {
    return _currentScene ? _currentScene->labels : std::vector<ClipLabel>();
}

Ref<ConvertedClip> ConvertedClip::clone() const {
    const auto copy = make<ConvertedClip>();
    copyPlacement(*this, *copy);
    copy->frameRate = frameRate;
    copy->textureAtlases = textureAtlases;
    // A clip without a current scene gives a copy that still awaits `initFrame`. Otherwise the
    // copy gets its own nodes and scenes, so its scene pointer leads into its own list.
    if (_currentScene)
        copy->initFrame(_frameData.clone(), _scenes);
    return copy;
}

void ConvertedClip::flattenChildren() {
    for (const Ref<Node>& child : children()) {
        // The clip test comes first because a clip is a container too: flattening it would replace
        // the children that its frames manage.
        if (const auto clip = as<ConvertedClip>(child))
            clip->flattenChildren();
        else if (const auto sprite = as<Container>(child))
            flatten(*sprite);
    }
}

// With scenes of 10 and 5 frames, frame 12 is not below 11, so the first frame moves on to 11; 12
// is below 16, which gives the second scene. `currentFrame()` is then 2.
ConvertedClip::ScenePlace ConvertedClip::sceneHolding(int globalFrame) const {
    int firstFrame = 1;
    for (const ClipScene& scene : _scenes) {
        if (globalFrame < firstFrame + scene.numFrames)
            return {&scene, firstFrame};
        firstFrame += scene.numFrames;
    }
    throw ClipError("This shouldn't happen");
}

ConvertedClip::ScenePlace ConvertedClip::sceneNamed(const std::optional<std::string>& name) const {
    if (!name)
        return sceneHolding(_globalFrame);
    int firstFrame = 1;
    for (const ClipScene& scene : _scenes) {
        // Of several scenes with one name, the first is found.
        if (scene.name == *name)
            return {&scene, firstFrame};
        firstFrame += scene.numFrames;
    }
    throw ClipError("Cannot find scene '" + *name + "'");
}

int ConvertedClip::targetOf(const Value& frame, const std::optional<std::string>& sceneName) const {
    const auto number = frameNumberOf(frame);
    if (number && truncateToInt(*number) < 1)
        throw ClipError(ERROR_FRAME_RANGE);
    const auto [scene, firstFrame] = sceneNamed(sceneName);
    const int withinScene = number ? truncateToInt(*number) : frameOfLabel(*scene, frame.toText());
    // Checks labels as well as numbers, as a label may lie outside its scene. Fractions were cut
    // off, so 2.9 means frame 2. In a scene that starts at 11, frame 3 becomes 13.
    if (withinScene < 1 || withinScene > scene->numFrames)
        throw ClipError(ERROR_FRAME_RANGE);
    return firstFrame + withinScene - 1;
}

const ClipLabel* ConvertedClip::lastLabel() const {
    if (!_currentScene)
        return nullptr;
    const ClipLabel* last = nullptr;
    // Relies on the labels being in frame order. With labels on 1, 5 and 9, frame 6 keeps the one
    // on 5 and stops at 9. Of two labels on the frame shown, the first wins.
    for (const ClipLabel& label : _currentScene->labels) {
        if (label.frame <= currentFrame())
            last = &label;
        if (label.frame >= currentFrame())
            break;
    }
    return last;
}

void ConvertedClip::step(int frames) {
    stop();
    if (_currentScene) {
        const int length = _currentScene->numFrames;
        // Adding the length keeps the remainder from going negative: one step back from frame 1 of
        // 5 gives (0 - 1 + 5) % 5 = 4, the last frame.
        jumpTo(_firstSceneFrame + (currentFrame() - 1 + frames + length) % length);
    }
}

void ConvertedClip::jumpTo(int globalFrame) {
    if (globalFrame == _globalFrame)
        return;
    changeFrame(globalFrame);
    _frameTime = 0;
}

void ConvertedClip::changeFrame(int globalFrame) {
    // Looked up first, so that a frame without a scene throws while the children are still
    // untouched. `_globalFrame` must keep its old value until `FrameData` has compared the two
    // frames.
    const ScenePlace place = sceneHolding(globalFrame);
    _frameData.changeFrame(*this, _globalFrame, globalFrame);
    _globalFrame = globalFrame;
    _currentScene = place.scene;
    _firstSceneFrame = place.firstFrame;
}

} // namespace clips
