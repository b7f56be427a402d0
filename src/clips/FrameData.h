// What each frame of a clip shows. An object that stays over many frames is one node, moved and faded by them.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Xml.h"
#include "platform/display/Node.h"

#include <functional>
#include <variant>

namespace clips {

class ConvertedClip;
class TimelineObject;
class TimelineMovie;

/// One object in one frame.
struct ObjectFrameData {
    std::string name;
    Matrix transformationMatrix;
    double alpha = 1;
    Ref<Node> gpuObject;
    /// In place of a node, the `object` element that the converter wrote for it.
    Xml xmlObject;
};

class FrameData {
public:
    /// Bottom first.
    using Frame = std::vector<ObjectFrameData>;
    /// What a child of a movie becomes: a node for a live clip, or an `object` element for export.
    using Converted = std::variant<Ref<Node>, Xml>;

    FrameData() = default;
    explicit FrameData(std::vector<Frame> frames) : _frameList(std::move(frames)) {}

    /// From a `frames` element, whose children name `objects` by index.
    static FrameData importFromXML(const Xml& xml, const std::vector<Ref<Node>>& objects);
    /// `objectCallback` is asked once for each distinct child. The movie is left on its first frame.
    static FrameData importFromTimeline(TimelineMovie& movie,
                                        const std::function<Converted(TimelineObject&)>& objectCallback);
    /// The `frames` element.
    Xml exportToXML() const;

    int totalFrames() const { return static_cast<int>(_frameList.size()); }

    void initFrame(ConvertedClip& parent) const;
    /// Frames are counted from 1.
    void changeFrame(ConvertedClip& parent, int currentFrame, int targetFrame) const;

    /// With a copy of each object.
    FrameData clone() const;
    /// Destroys the objects of every frame.
    void dispose();

private:
    const Frame& frameAt(int number) const;

    std::vector<Frame> _frameList;
};

/// Gives a copy the name, matrix, alpha and blend mode of its source.
void copyPlacement(const Node& source, Node& copy);

} // namespace clips
