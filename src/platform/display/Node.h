// Anything in the display tree: it has a place, a size and a look, and takes touches. One unit is one stage pixel.
// `destroy()` disposes of it: it leaves its parent, loses its listeners and destroys its children, but no texture.
#pragma once

#include "platform/display/ColorMatrix.h"
#include "platform/display/Geometry.h"
#include "platform/display/RenderModes.h"
#include "platform/events/EventDispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Container;
class Painter;
class Stage;
struct TweenProperty;

/// What a node tells its own listeners; none of these bubbles. For touches see TouchEvent.
struct NodeEvent {
    static constexpr EventType<> ADDED{"added"};
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    /// The two notices of removal come when the node is already off its parent.
    static constexpr EventType<> REMOVED{"removed"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Once a frame while the node is on a running stage, hidden or not, with the frame's length in seconds.
    static constexpr EventType<double> ENTER_FRAME{"enterFrame"};
};

class Node : public EventDispatcher {
public:
    Node();
    ~Node() override;

    /// The number of nodes in memory.
    static int liveCount();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Where the pivot lies in the parent.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition(x, _position.y); }
    void setY(double y) { setPosition(_position.x, y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    /// The point about which the node turns and scales, in its own coordinates.
    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { setPivot(x, _pivot.y); }
    void setPivotY(double y) { setPivot(_pivot.x, y); }
    void setPivot(double x, double y);
    /// Puts the pivot at these fractions of the node's own bounds: by default, in the middle.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);

    /// A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, _scale.y); }
    void setScaleY(double scale) { setScale(_scale.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Radians, clockwise; see `radians()`.
    double rotation() const { return _rotation; }
    void setRotation(double rotation);

    /// From the node's own coordinates to its parent's.
    const Matrix& transform() const;
    /// Any affine matrix. Position, scale and rotation are read off it, and the pivot returns to the origin.
    void setTransform(const Matrix& matrix);

    /// The size of `bounds()`. Writing it sets the scale and keeps a mirroring; it does nothing to an empty node.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// In the parent's coordinates. Hidden children count.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect boundsIn(const Node& space) const;
    Rect stageBounds() const { return boundsUnder(globalTransform()); }
    /// In the node's own coordinates. A class with a content of its own overrides this and `render`.
    virtual Rect localBounds() const { return {}; }
    /// The upright rectangle around the content, once the matrix has been applied to the node's own coordinates.
    virtual Rect boundsUnder(const Matrix& matrix) const;

    /// From the node's own coordinates to the stage's, or to those around the top of its tree.
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    /// Kept between 0 and 1. At 0 the node still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    /// Changes the colours of the whole subtree: `setFilter(ColorMatrix::saturation(0))` greys it.
    const std::optional<ColorMatrix>& filter() const { return _filter; }
    void setFilter(const std::optional<ColorMatrix>& filter) { _filter = filter; }

    /// An untouchable node lets touches through, for its whole subtree.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }
    /// The topmost node here that takes a touch at this point of the node's own coordinates, or null.
    Node* hitTest(Point local);

    Container* parent() const { return _parent; }
    /// Null when the node is in no stage's tree.
    Stage* stage() const;
    /// Does nothing without a parent. To dispose of the node as well, call `destroy()` instead.
    void removeFromParent();

protected:
    void tearDown() override;

    /// Hands the content to the painter, in the node's own coordinates. It must not change the tree.
    virtual void render(Painter&) {}
    /// `hitTest` for a node known to be visible and touchable. By default, anywhere in its bounds.
    virtual Node* hitTestContent(Point local);
    void channelOpened(const AnyEventType& type) override;

private:
    friend class Container;
    friend class Painter;
    friend class Stage;

    /// Gives whatever notices are owed since the node's way to a stage has changed.
    virtual void announceStage();
    virtual Stage* asStage() { return nullptr; }
    /// Every node in memory that has had a listener of ENTER_FRAME, so that a frame needs no walk of the whole tree.
    static const std::vector<Node*>& mayHearFrames();
    void resizeAlong(double Point::*axis, double Rect::*extent, double size);

    std::string _name;
    Container* _parent = nullptr;
    Weak<Stage> _announcedStage;

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    /// How much further than the x axis the y axis is turned; only `setTransform` brings that about.
    double _skew = 0;
    mutable std::optional<Matrix> _transform;

    double _alpha = 1;
    std::optional<ColorMatrix> _filter;
    BlendMode _blendMode = BlendMode::Auto;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    /// Is among `mayHearFrames()`.
    bool _mayHearFrames = false;
};

/// A parameter that takes a node however the caller holds it: by `Ref`, pointer or reference.
struct AnyNode {
    AnyNode(Node* node) : pointer(node) {}
    AnyNode(Node& node) : pointer(&node) {}
    template <class T>
    AnyNode(const Ref<T>& node) : pointer(node.get()) {}

    Node* pointer;
};

/// What a tween can move on any node.
namespace prop {
extern const TweenProperty x;
extern const TweenProperty y;
extern const TweenProperty pivotX;
extern const TweenProperty pivotY;
extern const TweenProperty scaleX;
extern const TweenProperty scaleY;
/// Both scales, starting from the horizontal one.
extern const TweenProperty scale;
extern const TweenProperty rotation;
extern const TweenProperty width;
extern const TweenProperty height;
extern const TweenProperty alpha;
} // namespace prop

} // namespace platform
