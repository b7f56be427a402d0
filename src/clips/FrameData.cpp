/*
 * Holds, for each frame, the list of objects shown with their matrices and alphas, and makes a
 * clip's children match it. The lists come from XML or from walking a `TimelineMovie`, and can be
 * cloned or written back as XML. An object that spans several frames is the same node in each
 * list, and the code relies on that identity: `show` compares node addresses to tell what leaves,
 * stays or arrives. Importing, converting and cloning therefore each take care to give one object
 * one node.
 */
#include "clips/FrameData.h"

#include "clips/ClipXml.h"
#include "clips/ConvertedClip.h"
#include "clips/TimelineMovie.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace clips {

namespace {

bool isAnimatable(const Ref<Node>& node) {
    return dynamic_cast<const Animatable*>(node.get()) != nullptr;
}

std::unordered_set<const Node*> objectsOf(const FrameData::Frame& frame) {
    std::unordered_set<const Node*> objects;
    for (const ObjectFrameData& entry : frame)
        objects.insert(entry.gpuObject.get());
    return objects;
}

// Nodes in both frames are not removed, so a nested clip that stays keeps its place on the
// scheduler and its own progress. Going from A, B, C to C, A takes out B, moves C to index 0 and
// finds A already at 1.
void show(ConvertedClip& parent, Clock& scheduler, const FrameData::Frame& current, const FrameData::Frame& target) {
    const auto staying = objectsOf(target);
    for (const ObjectFrameData& entry : current) {
        if (!staying.contains(entry.gpuObject.get())) {
            parent.removeChild(entry.gpuObject);
            scheduler.remove(entry.gpuObject);
        }
    }
    int index = 0;
    for (const ObjectFrameData& entry : target) {
        const Ref<Node>& object = entry.gpuObject;
        object->setTransform(entry.transformationMatrix);
        object->setAlpha(entry.alpha);
        // True for an object that has just appeared. One that stays is not added to the scheduler
        // again.
        if (object->parent() != &parent) {
            if (isAnimatable(object))
                scheduler.add(object);
            parent.addChildAt(object, index);
        } else if (parent.childAt(index) != object) {
            // Its place in the list may be unchanged while its neighbours' moves have shifted it.
            parent.setChildIndex(object, index);
        }
        ++index;
    }
}

Ref<Node> cloneObject(const Ref<Node>& source);

Ref<Node> cloneImage(const Image& source) {
    const auto image = make<Image>(source.texture());
    // The copy shares the source's texture. Size and corners are carried over too, so an image
    // that shows just part of its texture goes on showing that part.
    image->setLocalSize(source.localBounds().width, source.localBounds().height);
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight})
        image->setTexCoords(corner, source.texCoords(corner));
    image->setSmoothing(source.smoothing());
    return image;
}

Ref<Node> cloneSprite(const Container& source) {
    const auto sprite = make<Sprite>();
    for (const Ref<Node>& child : source.children())
        sprite->addChild(cloneObject(child));
    return sprite;
}

// Containers are copied child by child. A node that is neither a container nor an image is copied
// by adding it to a new batch.
Ref<Node> cloneContent(const Ref<Node>& source) {
    if (const auto container = as<Container>(source))
        return cloneSprite(*container);
    if (const auto image = as<Image>(source))
        return cloneImage(*image);
    const auto flattened = make<QuadBatch>();
    flattened->add(source, {});
    return flattened;
}

Ref<Node> cloneObject(const Ref<Node>& source) {
    // Must precede the container case: a clip is a container as well, and `cloneSprite` would copy
    // just the children shown now and lose the other frames. `clone()` copies the placement
    // itself.
    if (const auto clip = as<ConvertedClip>(source))
        return clip->clone();
    const Ref<Node> copy = cloneContent(source);
    copyPlacement(*source, *copy);
    return copy;
}

Matrix matrixOf(const TimelineObject& child) {
    Matrix matrix = child.matrix();
    // A picture's bitmap starts at the top left of its bounds, not at the object's own origin, so
    // the node is shifted by that offset. A `tx` of 50 with bounds that start at -10 gives 40.
    if (child.isPicture()) {
        matrix.tx += child.bounds().x;
        matrix.ty += child.bounds().y;
    }
    return matrix;
}

ObjectFrameData entryFor(const std::string& name, const FrameData::Converted& converted) {
    if (const Xml* element = std::get_if<Xml>(&converted))
        return {.name = name, .xmlObject = *element};
    return {.name = name, .gpuObject = std::get<Ref<Node>>(converted)};
}

/// What was made of each child of a movie at its first appearance; an object keeps its address while it is shown.
using SourceObjects = std::unordered_map<const TimelineObject*, ObjectFrameData>;

/// The entry made earlier for this very child, or a new one that `objectCallback` converts.
const ObjectFrameData& findObjectFrameData(SourceObjects& sourceObjects, TimelineObject& child,
                                           const std::function<FrameData::Converted(TimelineObject&)>& objectCallback) {
    const auto found = sourceObjects.find(&child);
    if (found == sourceObjects.end())
        return sourceObjects.emplace(&child, entryFor(child.name(), objectCallback(child))).first->second;
    // Entries are keyed by address, so another name at a known address means that the entry was
    // made for something else.
    if (found->second.name != child.name())
        throw ClipError("This can actually happen.");
    return found->second;
}

} // namespace

void copyPlacement(const Node& source, Node& copy) {
    copy.setName(source.name());
    copy.setTransform(source.transform());
    copy.setAlpha(source.alpha());
    copy.setBlendMode(source.blendMode());
}

FrameData FrameData::importFromXML(const Xml& xml, const std::vector<Ref<Node>>& objects) {
    std::vector<Frame> frames;
    for (const Xml& element : xml.children("frame")) {
        Frame& frame = frames.emplace_back();
        for (const Xml& child : element.children("child")) {
            // `readIndex` throws before a bad index can reach `objects`. Frames that name the same
            // index share one node, which `show` needs to recognise an object that stays.
            frame.push_back({.name = child.attribute("name"),
                             .transformationMatrix = readPlacement(child),
                             .alpha = child.child("alpha").numberText(1),
                             .gpuObject = objects[readIndex(child, "object", objects.size())]});
        }
    }
    return FrameData(std::move(frames));
}

FrameData FrameData::importFromTimeline(TimelineMovie& movie,
                                        const std::function<Converted(TimelineObject&)>& objectCallback) {
    std::vector<Frame> frames;
    SourceObjects sourceObjects;
    for (int number = 1; number <= movie.totalFrames(); ++number) {
        // The movie must show the frame before its children are read, because `children()` gives
        // those of the frame it is on.
        movie.showFrame(number);
        Frame& frame = frames.emplace_back();
        for (TimelineObject* child : movie.children()) {
            // Copies the stored entry, so the matrix and alpha set below belong to this frame
            // alone, while the node or element is shared with the other frames.
            ObjectFrameData& entry = frame.emplace_back(findObjectFrameData(sourceObjects, *child, objectCallback));
            entry.transformationMatrix = matrixOf(*child);
            entry.alpha = child->alpha();
        }
    }
    movie.showFrame(1);
    return FrameData(std::move(frames));
}

Xml FrameData::exportToXML() const {
    Xml frames = Xml::element("frames");
    for (const Frame& frame : _frameList) {
        Xml element = frames.appendChild("frame");
        for (const ObjectFrameData& entry : frame) {
            // An object's index is its position among the siblings of its `object` element: the
            // third is written as 2, which `readIndex` accepts again. The elements must therefore
            // still be in their parent, in their final order.
            const auto objects = entry.xmlObject.parent().children();
            const auto index = std::ranges::find(objects, entry.xmlObject) - objects.begin();
            Xml child = element.appendChild("child");
            child.setAttribute("object", static_cast<double>(index)).setAttribute("name", entry.name);
            writePlacement(child, entry.transformationMatrix, entry.alpha);
        }
    }
    return frames;
}

void FrameData::initFrame(ConvertedClip& parent) const {
    // The empty current frame means that nothing is taken out.
    show(parent, *parent._scheduler, {}, frameAt(1));
}

void FrameData::changeFrame(ConvertedClip& parent, int currentFrame, int targetFrame) const {
    show(parent, *parent._scheduler, frameAt(currentFrame), frameAt(targetFrame));
}

FrameData FrameData::clone() const {
    FrameData copy(_frameList);
    std::unordered_map<const Node*, Ref<Node>> byCloneSource;
    for (Frame& frame : copy._frameList) {
        for (ObjectFrameData& entry : frame) {
            // The lookup creates a null entry for a node not met before, and that null asks for
            // the clone. An object in 30 frames is cloned once; a clone for each frame would make
            // `show` swap nodes at each change and restart nested clips.
            Ref<Node>& object = byCloneSource[entry.gpuObject.get()];
            if (!object)
                object = cloneObject(entry.gpuObject);
            entry.gpuObject = object;
        }
    }
    return copy;
}

void FrameData::dispose() {
    // Empties the list before destroying anything, so a second call finds no frames and
    // `totalFrames()` is 0 from then on.
    for (Frame& frame : std::exchange(_frameList, {}))
        for (ObjectFrameData& entry : frame)
            destroyAndReset(entry.gpuObject);
}

const FrameData::Frame& FrameData::frameAt(int number) const {
    // Frame 3 is element 2. Without frames each number is refused, so a clip cannot be started on
    // empty data.
    if (number < 1 || number > totalFrames())
        throw ClipError(ConvertedClip::ERROR_FRAME_RANGE);
    return _frameList[static_cast<std::size_t>(number - 1)];
}

} // namespace clips
