/*
 * Builds a tree of display objects from a clip's document and its atlases. Both entry points
 * collect the atlases in document order, because pictures name theirs by index, and then call
 * `buildClip`. That works in two passes: it creates every object, and then fills movies and
 * sprites with references to the others, which may stand later in the list. What does not fit
 * together throws `ClipError`, so no half-built clip is returned.
 */
#include "clips/ClipImporter.h"

#include "clips/ClipXml.h"
#include "core/GpuAssets.h"
#include "platform/data/Strings.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace clips {

namespace {

using Atlases = std::vector<Ref<TextureAtlas>>;

std::vector<Xml> atlasElementsOf(const Xml& clip) {
    return requireChild(clip, "atlases").children("TextureAtlas");
}

/// An object inside itself would never be freed, and could not be shown.
class NestingCheck {
public:
    explicit NestingCheck(const std::vector<Xml>& objects) : _objects(objects), _states(objects.size()) {}

    void visit(std::size_t index, int depth = 0) {
        // `Open` marks the objects on the path being walked, so meeting one again means a loop. If
        // object 0 holds 1 and 1 holds 0, the walk opens 0, then 1, then finds 0 open and throws.
        // The depth limit also bounds this recursion.
        if (_states[index] == State::Open || depth > MAX_DEPTH)
            throw ClipError("The clip's objects are nested without end.");
        // An object shared by several parents is walked only once.
        if (_states[index] == State::Sound)
            return;
        _states[index] = State::Open;
        // Descendants, not direct children, since the `child` elements lie deeper, as in a
        // sprite's `children` element.
        for (const Xml& child : _objects[index].descendants("child"))
            visit(readIndex(child, "object", _objects.size()), depth + 1);
        _states[index] = State::Sound;
    }

private:
    static constexpr int MAX_DEPTH = 64;
    enum class State { Unseen, Open, Sound };

    // Held by reference: the list must outlive the check.
    const std::vector<Xml>& _objects;
    std::vector<State> _states;
};

Ref<Image> createImage(const Xml& imageXML, const Atlases& atlases) {
    const Xml source = requireChild(imageXML, "texture");
    const Ref<TextureAtlas>& atlas = atlases[readIndex(source, "atlas", atlases.size())];
    // An atlas may be null here; that ends in the same error as an unknown region.
    const Ref<Texture> region = atlas ? atlas->findTexture(source.attribute("region")) : nullptr;
    if (!region)
        throw ClipError("The clip's picture \"" + source.attribute("region") + "\" is not loaded.");

    // The frames place images in pixels, so they are sized in pixels too, at whatever scale the atlas was uploaded.
    const Rect pixels{0, 0, region->width() * region->scale(), region->height() * region->scale()};
    const Rect inside = pixels.inflated(-PICTURE_BORDER);
    const auto image = make<Image>(region);
    image->setLocalSize(inside.width, inside.height);
    // The border is cut from the size and the texture coordinates alike. With a border of b, a
    // region w pixels wide gives an image of w - 2b, showing the texture from b/w to (w - b)/w.
    image->setTexCoords(Matrix::scaling(1 / pixels.width, 1 / pixels.height).boundsOf(inside));
    return image;
}

Ref<Node> createNode(const Xml& element, const Atlases& atlases) {
    const std::string type = element.attribute("type");
    if (type == ObjectType::MOVIE_CLIP)
        return make<ConvertedClip>();
    if (type == ObjectType::SPRITE)
        return make<Sprite>();
    if (type == ObjectType::IMAGE)
        return createImage(element, atlases);
    throw ClipError("Unhandled object type: " + type);
}

Ref<Node> createObject(const Xml& element, const Atlases& atlases, double scaleChild) {
    const Ref<Node> object = createNode(element, atlases);
    object->setName(element.attribute("name"));
    object->setSize(object->width() * scaleChild, object->height() * scaleChild);
    const Matrix placement = readPlacement(element);
    // Without a `transform` element only the position is taken, and the size set above stands.
    if (element.child("transform"))
        object->setTransform(placement);
    object->setPosition(placement.tx, placement.ty);
    object->setAlpha(element.child("alpha").numberText(1));
    return object;
}

std::vector<ClipScene> importSceneData(const Xml& scenesXML, int totalFrames) {
    std::vector<ClipScene> scenes;
    int framesLeft = totalFrames;
    for (const Xml& element : scenesXML.children("scene")) {
        ClipScene scene{.name = element.attribute("name"), .numFrames = element.intAttribute("numFrames")};
        // Counts down what is left instead of adding up. With 10 frames, scenes of 6 and 4 fit;
        // after 6, a scene of 5 exceeds the remaining 4 and throws. Scenes that leave frames over
        // are accepted.
        if (scene.numFrames < 1 || scene.numFrames > framesLeft)
            throw ClipError("The scene \"" + scene.name + "\" does not fit the clip's frames.");
        framesLeft -= scene.numFrames;
        for (const Xml& label : element.children("label"))
            scene.labels.push_back({label.attribute("name"), label.intAttribute("frame")});
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

void fill(const Ref<Node>& object, const Xml& element, const std::vector<Ref<Node>>& objects, double frameRate) {
    if (const auto clip = as<ConvertedClip>(object)) {
        // The frames come first because their total limits the scenes. Both are read before
        // `initFrame` takes them over.
        FrameData frames = FrameData::importFromXML(requireChild(element, "frames"), objects);
        auto scenes = importSceneData(requireChild(element, "scenes"), frames.totalFrames());
        clip->frameRate = frameRate;
        clip->initFrame(std::move(frames), std::move(scenes));
    } else if (const auto sprite = as<Sprite>(object)) {
        // Document order becomes the order of the children, so later ones are drawn on top. An
        // image matches neither branch and has nothing to fill.
        for (const Xml& child : requireChild(element, "children").children("child"))
            sprite->addChild(objects[readIndex(child, "object", objects.size())]);
    }
}

Ref<ConvertedClip> buildClip(const Xml& document, Atlases atlases, double scaleChild) {
    const std::vector<Xml> elements = requireChild(document, "objects").children("object");
    NestingCheck nesting(elements);
    std::vector<Ref<Node>> objects;
    for (const Xml& element : elements) {
        // The current size is the index of the element about to be created. All elements are
        // checked in this pass, before the second one links anything, so a loop is never built.
        nesting.visit(objects.size());
        objects.push_back(createObject(element, atlases, scaleChild));
    }
    // An empty list gives null too and ends in the same error.
    const auto root = objects.empty() ? nullptr : as<ConvertedClip>(objects.front());
    if (!root)
        throw ClipError("The clip's first object is not a movie clip.");
    for (std::size_t i = 0; i < objects.size(); ++i)
        fill(objects[i], elements[i], objects, document.numberAttribute("frameRate"));
    // Moved only now, as creating the pictures above still needed the list.
    root->textureAtlases = std::move(atlases);
    return root;
}

} // namespace

Ref<ConvertedClip> ClipImporter::importFromATF(const Xml& clipDataXML, double scaleChild) {
    Atlases atlases;
    // The asset is asked for without its extension: "hero.png" becomes "hero".
    for (const Xml& element : atlasElementsOf(clipDataXML))
        atlases.push_back(GpuAssets::getTextureAtlas(replaceAll(element.attribute("imagePath"), ".png", "")));
    return buildClip(clipDataXML, std::move(atlases), scaleChild);
}

Ref<ConvertedClip> ClipImporter::importFromBitmap(const Xml& clipDataXML, std::vector<Bitmap> bitmaps,
                                                  double scaleChild) {
    Atlases atlases;
    for (const Xml& element : atlasElementsOf(clipDataXML)) {
        // The number of atlases made so far is also the index of the next bitmap. With two
        // bitmaps, a third atlas finds 2 equal to 2 and throws; surplus bitmaps are ignored.
        // Moving a bitmap out leaves the vector's size unchanged, so the test stays valid.
        if (atlases.size() == bitmaps.size())
            throw ClipError("The clip has more atlases than bitmaps.");
        atlases.push_back(make<TextureAtlas>(Texture::fromBitmap(std::move(bitmaps[atlases.size()])), element));
    }
    return buildClip(clipDataXML, std::move(atlases), scaleChild);
}

} // namespace clips
