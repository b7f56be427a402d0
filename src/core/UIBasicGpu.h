// The base of the core components: a wrapper of one node, with events of its own. Misuse throws `std::logic_error`.
#pragma once

#include "core/EventBasicGpu.h"
#include "core/UtilsDisplayGpu.h"
#include "fw/tools/callbacks/BaseDispatcher.h"

namespace core {

class UIBasicGpu : public BaseDispatcher {
public:
    /// Offered to derived classes; `show` and `hide` do not raise them.
    static constexpr EventType<EventBasicGpu> SHOWN{"UIBasicGpu.SHOWN"};
    static constexpr EventType<EventBasicGpu> HIDDEN{"UIBasicGpu.HIDDEN"};

    explicit UIBasicGpu(Ref<Node> dpo);

    /// Null once destroyed.
    const Ref<Node>& content() const { return _content; }
    /// Each is null when the content is of another kind.
    Ref<TextField> contentAsTextfield() const;
    Ref<Sprite> contentAsSprite() const;
    Ref<Image> contentAsImage() const;
    Ref<Quad> contentAsQuad() const;
    Ref<QuadBatch> contentAsQuadBatch() const;
    Ref<Container> contentAsContainer() const;

    const std::string& name() const { return node().name(); }
    bool visible() const { return node().visible(); }
    bool touchable() const { return node().touchable(); }
    double x() const { return node().x(); }
    double y() const { return node().y(); }
    Point position() const { return node().position(); }
    double rotation() const { return node().rotation(); }
    double scale() const { return node().scaleX(); }
    double scaleX() const { return node().scaleX(); }
    double scaleY() const { return node().scaleY(); }
    double width() const { return node().width(); }
    double height() const { return node().height(); }
    double alpha() const { return node().alpha(); }
    /// Only a sprite has one.
    std::optional<Rect> clipRect() const;

    void setName(std::string name) { node().setName(std::move(name)); }
    void setVisible(bool visible) { node().setVisible(visible); }
    void setTouchable(bool touchable) { node().setTouchable(touchable); }
    void setX(double x) { node().setX(x); }
    void setY(double y) { node().setY(y); }
    void setPosition(Point position) { move(position.x, position.y); }
    void setRotation(double rotation) { node().setRotation(rotation); }
    void setScale(double scale) { node().setScale(scale); }
    void setScaleX(double scale) { node().setScaleX(scale); }
    void setScaleY(double scale) { node().setScaleY(scale); }
    void setWidth(double width) { node().setWidth(width); }
    void setHeight(double height) { node().setHeight(height); }
    void setAlpha(double alpha) { node().setAlpha(alpha); }
    void setClipRect(const std::optional<Rect>& rect);

    void move(double posX, double posY) { node().setPosition(posX, posY); }
    virtual void show();
    virtual void hide();

    bool canResolveUI(std::string_view label) const;
    /// With `tryToResolve` a failed look-up throws.
    Ref<Node> resolveUI(std::string_view label, bool tryToResolve = false) const;

    /// Each returns the child.
    Ref<Node> addChild(Ref<Node> child);
    Ref<Node> addChildAt(Ref<Node> child, int index);
    Ref<Node> removeChild(Ref<Node> child);
    void destroyChildrens();

    /// As the content was at construction.
    double defaultScale = 1;
    Point defaultPosition;

protected:
    /// Dispatches an event whose real target is this component.
    void raise(const EventType<EventBasicGpu>& type, Value data = {});
    void tearDown() override;

private:
    Node& node(std::string_view operation = "content") const;
    Container& containerFor(const Ref<Node>& child, const std::string& operation) const;

    Ref<Node> _content;
};

} // namespace core
