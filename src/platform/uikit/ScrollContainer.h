// A sprite whose children are seen through a viewport, and scrolled by dragging or by the wheel along each axis on
// which they overflow it. Its width and height are the viewport's. Its own coordinates are those of its content: it
// scrolls by moving its pivot and its clip rectangle, so leave those two alone.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/uikit/ScrollAxis.h"
#include "platform/uikit/ScrollThumb.h"

#include <optional>

namespace platform {

class ScrollContainer : public Sprite {
public:
    /// A drag, the wheel or `scrollToPosition` has set the content moving. A plain tap never does.
    static constexpr EventType<> SCROLL_START{"scrollStart"};
    /// Follows every SCROLL_START once the content rests, and never before the children have heard of the release.
    static constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};

    explicit ScrollContainer(double width = 0, double height = 0);

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect boundsUnder(const Matrix& matrix) const override;

    /// Written positions are kept between 0 and the maximum, which follows the content as it is now.
    double horizontalScrollPosition() const { return _horizontal.position(); }
    double verticalScrollPosition() const { return _vertical.position(); }
    void setHorizontalScrollPosition(double position);
    void setVerticalScrollPosition(double position);
    Point maxScrollPosition() const;
    /// At once when `seconds` is 0.
    void scrollToPosition(double horizontal, double vertical, double seconds = 0);
    bool isScrolling() const { return _isScrolling; }

    /// A disabled container stays where it is whatever the player or its content does. Its children still take touches.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Whether a drag may pull the content past its ends, as it may at first.
    void setElasticEdges(bool elastic);
    /// False makes a vertical list, however wide the content.
    void setScrollsHorizontally(bool scrolls) { _scrollsHorizontally = scrolls; }

    /// Gives the container a vertical scroll bar. The picture is cut along its height into a top cap, a middle that
    /// stretches, and a bottom cap of the rest.
    void setThumbSkin(const Ref<Texture>& texture, double topCap, double middle);
    /// Otherwise the bar shows only while the content moves. There is none when the content fits.
    void setScrollBarAlwaysShown(bool always) { _barAlwaysShown = always; }

protected:
    void setUp() override;
    void render(Painter& painter) override;
    Node* hitTestContent(Point local) override;

private:
    struct Drag {
        int touchId = 0;
        Point start;
        /// How far the content scrolls for each pixel that the finger moves.
        Point gain;
        bool isPulling = false;
        /// A second finger has come, or the container was disabled: it only waits for the release.
        bool isAbandoned = false;
        /// Where the finger has taken the content, edges aside.
        Point pulled;
        Point pulledLastFrame;
        Point velocity;
    };

    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onWheel(const Wheel& wheel);
    void onFrame();
    void advance(double seconds);

    void pull(Point movement);
    void abandonDrag();
    void startScrolling();
    void measure();
    void applyPosition();
    void jump(ScrollAxis& axis, double Point::*coordinate, double position);

    Point scrollPosition() const { return {_horizontal.position(), _vertical.position()}; }
    Rect viewport() const;
    Rect thumbBounds() const;
    bool showsThumb() const;

    Point _viewportSize;
    ScrollAxis _horizontal;
    ScrollAxis _vertical;
    ScrollThumb _thumb;
    std::optional<Drag> _drag;
    bool _isScrolling = false;
    bool _enabled = true;
    bool _scrollsHorizontally = true;
    bool _barAlwaysShown = false;
};

} // namespace platform
