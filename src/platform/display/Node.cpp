/*
 * Keeps a node's place as separate parts (position, pivot, scale, rotation, skew) and builds the
 * matrix from them on demand. Setters of those parts drop the cached matrix, and the next
 * `transform()` rebuilds it; a new setter must do the same. Bounds and global coordinates are
 * worked out afresh from these matrices along the chain of parents. Two further jobs are the list
 * of nodes that may hear frames and the notices given when a node's stage changes.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"
#include "platform/mvc/ViewEvent.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int livingNodes = 0;
// These pointers own nothing: a node joins in `channelOpened` and its destructor takes it out.
std::vector<Node*> frameHearers;

// `setScale` is overloaded; the type of this constant picks the version with one argument.
constexpr void (Node::*SET_BOTH_SCALES)(double) = &Node::setScale;

} // namespace

// `constinit` has these ready before any dynamic initialisation, so static objects elsewhere may
// use them.
constinit const TweenProperty prop::x = tweenProperty<&Node::x, &Node::setX>();
constinit const TweenProperty prop::y = tweenProperty<&Node::y, &Node::setY>();
constinit const TweenProperty prop::pivotX = tweenProperty<&Node::pivotX, &Node::setPivotX>();
constinit const TweenProperty prop::pivotY = tweenProperty<&Node::pivotY, &Node::setPivotY>();
constinit const TweenProperty prop::scaleX = tweenProperty<&Node::scaleX, &Node::setScaleX>();
constinit const TweenProperty prop::scaleY = tweenProperty<&Node::scaleY, &Node::setScaleY>();
constinit const TweenProperty prop::scale = tweenProperty<&Node::scaleX, SET_BOTH_SCALES>();
constinit const TweenProperty prop::rotation = tweenProperty<&Node::rotation, &Node::setRotation>();
constinit const TweenProperty prop::width = tweenProperty<&Node::width, &Node::setWidth>();
constinit const TweenProperty prop::height = tweenProperty<&Node::height, &Node::setHeight>();
constinit const TweenProperty prop::alpha = tweenProperty<&Node::alpha, &Node::setAlpha>();

Node::Node() {
    ++livingNodes;
}

Node::~Node() {
    --livingNodes;
    if (_mayHearFrames)
        std::erase(frameHearers, this);
}

int Node::liveCount() {
    return livingNodes;
}

// The node leaves its parent while it still has its listeners, so that they can hear of the
// removal.
void Node::tearDown() {
    removeFromParent();
    EventDispatcher::tearDown();
}

void Node::setPosition(double x, double y) {
    _position = {x, y};
    _transform.reset();
}

void Node::setPivot(double x, double y) {
    _pivot = {x, y};
    _transform.reset();
}

// The position stays, so the content shifts: with a width of 100 and no scale, moving the pivot
// from 0 to the middle shows the node 50 further left.
void Node::alignPivot(double fractionX, double fractionY) {
    const Rect own = localBounds();
    setPivot(own.x + own.width * fractionX, own.y + own.height * fractionY);
}

void Node::setScale(double scaleX, double scaleY) {
    _scale = {scaleX, scaleY};
    _transform.reset();
}

void Node::setRotation(double rotation) {
    _rotation = rotation;
    _transform.reset();
}

void Node::setAlpha(double alpha) {
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

const Matrix& Node::transform() const {
    if (!_transform) {
        const Matrix xAxis = Matrix::rotation(_rotation);
        const Matrix yAxis = _skew == 0 ? xAxis : Matrix::rotation(_rotation + _skew);
        Matrix matrix{xAxis.a * _scale.x, xAxis.b * _scale.x, yAxis.c * _scale.y, yAxis.d * _scale.y, 0, 0};
        // The offset is chosen so that the pivot lands on the position. This needs tx and ty still
        // at 0. With position 100, pivot 10 and scale 2, tx is 100 - 20 = 80, and the pivot maps
        // to 2 * 10 + 80 = 100.
        const Point origin = _position - matrix.apply(_pivot);
        matrix.tx = origin.x;
        matrix.ty = origin.y;
        _transform = matrix;
    }
    return *_transform;
}

void Node::setTransform(const Matrix& matrix) {
    // A mirroring is put down to the axis that points backwards, so a plain flip reads back without a rotation.
    const bool mirrors = matrix.determinant() < 0;
    // For a flip with a = -1 and d = 1 the determinant is negative and a points backwards, so the
    // x scale becomes -1, the y scale 1 and the rotation 0. A half turn has a positive determinant
    // and stays a rotation.
    const double signX = mirrors && matrix.a < 0 ? -1 : 1;
    const double signY = mirrors ? -signX : 1;
    _position = {matrix.tx, matrix.ty};
    _pivot = {};
    _scale = {signX * std::hypot(matrix.a, matrix.b), signY * std::hypot(matrix.c, matrix.d)};
    _rotation = std::atan2(signX * matrix.b, signX * matrix.a);
    _skew = std::atan2(-signY * matrix.c, signY * matrix.d) - _rotation;
    // The given matrix itself is cached, so it is returned unrounded until a setter forces a
    // rebuild from the parts.
    _transform = matrix;
}

void Node::setWidth(double width) {
    resizeAlong(&Point::x, &Rect::width, width);
}

void Node::setHeight(double height) {
    resizeAlong(&Point::y, &Rect::height, height);
}

void Node::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

// Measures the node at scale 1 on this axis and divides: a natural width of 50 and a wanted 100
// give scale 2, or -2 if it was mirrored. A node at scale 0 can thus be resized too. The second
// reset is needed because `bounds()` has just cached the matrix for scale 1.
void Node::resizeAlong(double Point::*axis, double Rect::*extent, double size) {
    const double oldScale = std::exchange(_scale.*axis, 1);
    _transform.reset();
    const double naturalSize = bounds().*extent;
    _scale.*axis = naturalSize > 0 ? (oldScale < 0 ? -size : size) / naturalSize : oldScale;
    _transform.reset();
}

Rect Node::boundsIn(const Node& space) const {
    // An ancestor is reached without inverting anything, which stays exact and works at scale 0.
    Matrix matrix;
    const Node* node = this;
    for (; node && node != &space; node = node->_parent)
        matrix = matrix.then(node->transform());
    // If the walk ran past the top without meeting the space, the matrix leads to the top of the
    // tree, and the inverse leads from there down into the space.
    return boundsUnder(node ? matrix : matrix.then(space.globalTransform().inverted()));
}

const std::vector<Node*>& Node::mayHearFrames() {
    return frameHearers;
}

void Node::channelOpened(const AnyEventType& type) {
    // The exchange lets a node join the list just once, however often the channel opens.
    if (type.name == NodeEvent::ENTER_FRAME.name && !std::exchange(_mayHearFrames, true))
        frameHearers.push_back(this);
}

Rect Node::boundsUnder(const Matrix& matrix) const {
    return matrix.boundsOf(localBounds());
}

// Not cached: each call climbs to the top of the tree.
Matrix Node::globalTransform() const {
    return _parent ? transform().then(_parent->globalTransform()) : transform();
}

Node* Node::hitTest(Point local) {
    return _visible && _touchable ? hitTestContent(local) : nullptr;
}

Node* Node::hitTestContent(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

Stage* Node::stage() const {
    Node* root = const_cast<Node*>(this);
    while (root->_parent)
        root = root->_parent;
    return root->asStage();
}

void Node::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

// Compares the stage last announced with the present one. A move within one stage gives no notice;
// a move between two gives the leaving first, then the entering.
void Node::announceStage() {
    // A listener may move the node and so come back here: each step looks at the tree anew.
    if (const Ref<Stage> left = _announcedStage.lock(); left && left.get() != stage()) {
        // Updated before the listeners run, so that a nested call does not announce the same
        // leaving again.
        _announcedStage.reset();
        left->dispatchEvent(ViewEvent::LEFT, *this);
        dispatchEvent(NodeEvent::REMOVED_FROM_STAGE);
    }
    if (Stage* entered = stage(); entered && _announcedStage.expired()) {
        _announcedStage = refOf(entered);
        entered->dispatchEvent(ViewEvent::ENTERED, *this);
        // A listener of the stage may have taken the node away again, in which case it must not be
        // told that it was added.
        if (stage() == entered)
            dispatchEvent(NodeEvent::ADDED_TO_STAGE);
    }
}

} // namespace platform
