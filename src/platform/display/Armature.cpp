/*
 * Plays skeletal animations by posing a flat list of images. Each change of time goes through
 * showPose, which resets the joints to rest, lays the animation's curves and picture changes over
 * them, and then places them from parent to child. The joints run parallel to those of the shared
 * data, index by index, and names and animations are referred to inside that data, which must
 * therefore stay unchanged.
 */
#include "platform/display/Armature.h"

#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A pose is in the pixels of the atlas, so that it keeps its proportion to the pictures at any texture scale.
Matrix matrixOf(const Pose& pose, double textureScale) {
    // Scaling comes first and translation last, so the offset is neither turned nor stretched by
    // the joint's own pose. At a texture scale of 2, an x of 10 moves the joint by 5.
    return Matrix::scaling(pose.scaleX, pose.scaleY)
        .then(Matrix::rotation(radians(pose.rotation)))
        .then(Matrix::translation(pose.x / textureScale, pose.y / textureScale));
}

} // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, Ref<TextureAtlas> atlas)
    : _data(std::move(data)), _atlas(std::move(atlas)) {}

void Armature::setUp() {
    Sprite::setUp();
    setName(_data->name);
    // Joints without a slot get an entry too, with a null image, because curves and parents refer
    // to joints by index.
    for (const ArmatureData::Joint& data : _data->joints) {
        Joint& joint = _joints.emplace_back();
        if (!data.isSlot)
            continue;
        joint.image = addChild(make<Image>());
        joint.image->setName(data.name);
        joint.image->setBlendMode(data.blendMode);
    }
    showPose();
}

// Playing stops before the joints go, since a later advanceTime would otherwise sample into an
// empty list. The atlas is only let go, not destroyed.
void Armature::tearDown() {
    _playing = false;
    _joints.clear();
    _atlas.reset();
    Sprite::tearDown();
}

// An unknown name leaves the current animation running. A known one starts from 0, even if it is
// already playing.
bool Armature::play(std::string_view animation) {
    const auto found = std::ranges::find(_data->animations, animation, &ArmatureData::Animation::name);
    if (found == _data->animations.end() || destroyed())
        return false;
    _animation = &*found;
    _time = 0;
    _playing = true;
    showPose();
    return true;
}

void Armature::advanceTime(double seconds) {
    if (!_playing)
        return;
    _time += seconds;
    const bool reachedEnd = _time >= _animation->duration;
    if (reachedEnd) {
        _playing = _animation->loop;
        // With a duration of 2, a time of 5 becomes 1 when looping and 2 when not. A step that
        // spans several loops still sends a single event.
        _time = _playing ? std::fmod(_time, _animation->duration) : _animation->duration;
    }
    showPose();
    // The event comes last, so a listener that calls play is not overruled by the rest of this
    // step.
    if (reachedEnd)
        dispatchEvent(COMPLETE, _animation->name);
}

void Armature::showPose() {
    // Starting from rest returns channels that the animation has no curve for to their rest value,
    // whatever played before.
    for (std::size_t index = 0; index < _joints.size(); ++index) {
        _joints[index].pose = _data->joints[index].rest;
        _joints[index].wantedImage = _data->joints[index].image;
    }
    if (_animation)
        sampleAnimation();
    // A parent must come before its children in the data, since place reads the matrix and alpha
    // the parent got in this same pass.
    for (std::size_t index = 0; index < _joints.size(); ++index)
        place(_joints[index], _data->joints[index]);
}

void Armature::sampleAnimation() {
    for (const ArmatureData::Curve& curve : _animation->curves)
        _joints[curve.joint].pose.*curve.channel = curve.valueAt(_time);
    // The last change that is due wins, so the changes of a joint must be listed in order of time.
    for (const ArmatureData::ImageChange& change : _animation->imageChanges) {
        if (change.time <= _time)
            _joints[change.joint].wantedImage = change.image;
    }
}

void Armature::place(Joint& joint, const ArmatureData::Joint& data) {
    joint.matrix = matrixOf(joint.pose, _atlas->texture()->scale());
    joint.alpha = std::clamp(joint.pose.alpha, 0.0, 1.0);
    if (data.parent) {
        joint.matrix = joint.matrix.then(_joints[*data.parent].matrix);
        joint.alpha *= _joints[*data.parent].alpha;
    }
    if (joint.image)
        showSlot(joint, data);
}

void Armature::showSlot(Joint& joint, const ArmatureData::Joint& data) {
    Image& image = *joint.image;
    // The texture is looked up only when the name changes, not on each frame.
    if (joint.shownImage != joint.wantedImage) {
        joint.shownImage = joint.wantedImage;
        image.setTexture(joint.shownImage.empty() ? nullptr : _atlas->getTexture(joint.shownImage));
        image.readjustSize();
    }
    // The pivot is a fraction of the picture: with a width of 40 and a pivot of 0.5, the picture
    // moves 20 to the left before the joint's matrix applies. The bounds are read after the new
    // texture has set the size.
    const Rect picture = image.localBounds();
    image.setTransform(
        Matrix::translation(-picture.width * data.pivot.x, -picture.height * data.pivot.y).then(joint.matrix));
    image.setAlpha(joint.alpha);
}

} // namespace platform
