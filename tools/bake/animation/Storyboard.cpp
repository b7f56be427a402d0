/*
 * Plays a skeleton's animation in an armature of the platform, without drawing, and notes the pose
 * of each frame. The constructor checks the image names and the animation first, as the steps
 * after it rely on both, then advances the armature by a sixtieth of a second at a time. Scaling a
 * skeleton is a separate step on the source elements.
 */
#include "tools/bake/animation/Storyboard.h"

#include "platform/data/Xml.h"
#include "platform/display/Armature.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "tools/bake/Words.h"

#include <algorithm>

namespace bake {

namespace {

constexpr std::string_view ANIMATION = "play";
constexpr double LONGEST_SECONDS = 30;

// Searches the whole tree below the element. An element without an image passes.
void checkImages(const Element& element, const std::vector<Picture>& pictures) {
    const std::string image = element.get("image");
    if (!image.empty() && std::ranges::count(pictures, image, &Picture::name) == 0)
        element.fail("there is no picture \"" + image + "\" in the skeleton's atlas");
    for (const Element& child : element.children)
        checkImages(child, pictures);
}

std::shared_ptr<const ArmatureData> readArmature(const Element& skeleton, const std::string& name) {
    const auto data = SkeletonData::parse(*Xml::parse(skeleton.toXml()));
    if (!data)
        skeleton.fail(data.error());
    if (!data->armature(name))
        skeleton.fail("there must be an armature named \"" + name + "\"");
    return data->armature(name);
}

// Posing takes only the pictures' names and sizes.
Ref<TextureAtlas> blankAtlas(const std::vector<Picture>& pictures) {
    // One blank pixel will do for all regions, since nothing is drawn from it.
    const auto atlas = make<TextureAtlas>(Texture::fromBitmap(Bitmap(1, 1)));
    for (const Picture& picture : pictures)
        atlas->addRegion(picture.name, {0, 0, picture.width, picture.height});
    return atlas;
}

Storyboard::Frame frameOf(const Armature& armature, const std::vector<Picture>& pictures) {
    Storyboard::Frame frame;
    for (const Ref<Node>& child : armature.children()) {
        const Ref<Texture>& texture = as<Image>(child)->texture();
        // A slot with no texture, fully transparent or flattened to no area shows nothing, so it
        // gets no cel.
        if (!texture || child->alpha() == 0 || child->transform().determinant() == 0)
            continue;
        // An index into `pictures`. It would be their count for an unknown name, which
        // checkImages() has ruled out for the skeleton's images.
        const auto picture = std::ranges::find(pictures, texture->name(), &Picture::name) - pictures.begin();
        frame.push_back({child->name(), static_cast<std::size_t>(picture), child->transform(), child->alpha()});
    }
    return frame;
}

} // namespace

Storyboard::Storyboard(const Element& skeleton, const std::string& name, std::vector<Picture> atlas)
    : place(skeleton.place()), pictures(std::move(atlas)) {
    checkImages(skeleton, pictures);
    const auto data = readArmature(skeleton, name);
    const auto animation = std::ranges::find(data->animations, ANIMATION, &ArmatureData::Animation::name);
    if (animation == data->animations.end() || animation->duration > LONGEST_SECONDS)
        skeleton.fail("there must be an animation \"play\" of at most " + formatNumber(LONGEST_SECONDS) + " seconds");

    const auto armature = make<Armature>(data, blankAtlas(pictures));
    armature->play(ANIMATION);
    // Each pose is noted before time moves on, so the first frame is the one at 0 seconds. An
    // animation of 0.5 seconds gives 30 frames, the last at 29/60; one of no length still gives
    // one frame.
    do {
        frames.push_back(frameOf(*armature, pictures));
        armature->advanceTime(1.0 / FRAME_RATE);
    } while (std::ssize(frames) < std::lround(animation->duration * FRAME_RATE));
}

// Scales "x" and "y" at every depth and leaves other attributes alone: x="12.5" at 0.5 becomes
// "6.25". Results are rounded to four decimals.
Element scaledSkeleton(Element skeleton, double scale) {
    for (const char* axis : {"x", "y"})
        if (skeleton.has(axis))
            skeleton.set(axis, formatNumber(skeleton.number(axis) * scale));
    for (Element& child : skeleton.children)
        child = scaledSkeleton(std::move(child), scale);
    return skeleton;
}

} // namespace bake
