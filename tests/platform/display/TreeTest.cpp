/*
 * Checks the display tree without painting it: geometry, order of children, arrival and departure
 * on the stage, frame events, and how touches find their node. Stage, overlay and touch router are
 * shared by the whole process, so the fixture clears the nodes after each test, and a test that
 * changes another global setting puts it back itself. Listeners write short lines into heard, and
 * the tests compare these with the expected order, then empty the list before the next step.
 */
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchRouter.h"
#include "platform/mvc/ViewEvent.h"
#include "platform/time/Clocks.h"
#include "platform/time/Loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goes through the four fields by pointer to member; the small tolerance takes up the rounding of
// rotations and scales.
void expectNear(const Rect& actual, const Rect& expected) {
    for (const auto member : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
        EXPECT_NEAR(actual.*member, expected.*member, 1e-9);
}

class DisplayTree : public testing::Test {
protected:
    // Destroys the nodes, and with them the listeners that note put there. Listeners on the stage
    // itself stay.
    void TearDown() override {
        stage.destroyChildren();
        Display::overlay().destroyChildren();
    }

    static Ref<Sprite> addSprite(Container& parent, const std::string& name) {
        const auto sprite = make<Sprite>();
        sprite->setName(name);
        return parent.addChild(sprite);
    }

    // The rectangle's size becomes the quad's own size and its corner the position in the parent,
    // so scale and pivot start out neutral.
    static Ref<Quad> addQuad(Container& parent, const std::string& name, const Rect& rect) {
        const Ref<Quad> quad = parent.addChild(make<Quad>(rect.width, rect.height));
        quad->setName(name);
        quad->setPosition(rect.x, rect.y);
        return quad;
    }

    // Joins the names from the backmost child to the frontmost, which is why the tests for order
    // use single letters.
    static std::string orderOf(const Container& container) {
        std::string order;
        for (const Ref<Node>& child : container.children())
            order += child->name();
        return order;
    }

    // The stage is recognised by its address, since it is hit itself where no child is. A null
    // target means that not even the stage takes the touch.
    static std::string targetAt(Point position) {
        const Node* target = TouchRouter::targetAt(position);
        return !target ? "nothing" : target == &Display::stage() ? "stage" : target->name();
    }

    template <class... Args>
    void note(EventDispatcher& source, const EventType<Args...>& type, const std::string& line) {
        // The line is copied into the listener, but the list is reached through this, so the
        // listener must not fire once the fixture is gone.
        source.addEventListener(type, [this, line] { heard.push_back(line); });
    }

    // Notes arrivals with a plus and departures with a minus. The listeners sit on the stage,
    // which outlives the fixture, so a test that calls this has to remove them before it ends.
    void noteViews() {
        for (const auto& [type, sign] : {std::pair{ViewEvent::ENTERED, "+"}, {ViewEvent::LEFT, "-"}}) {
            stage.addEventListener(
                type, [this, sign = sign](Object& view) { heard.push_back(sign + dynamic_cast<Node&>(view).name()); });
        }
    }

    // Empties the list as it returns it, so the next check sees only what was heard since.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Stage& stage = Display::stage();
    TouchRouter& touches = Display::touches();
    std::vector<std::string> heard;
};

TEST_F(DisplayTree, BoundsFollowPivotMirroringRotationHiddenChildrenAndClipping) {
    const auto group = addSprite(stage, "group");
    group->setPosition(100, 100);
    group->setScale(2);
    const auto quad = addQuad(*group, "quad", {10, 0, 40, 20});
    quad->setScaleX(-1);
    // Mirrored about x 10, the 40 wide quad reaches from -30 to 10.
    expectNear(quad->bounds(), {-30, 0, 40, 20});
    // Puts the pivot at the middle, 20, 10, while the position stays 10, 0, so the quad is now
    // centred there. Turned by 90 degrees it measures 20 by 40 and covers 0 to 20 by -20 to 20.
    quad->alignPivot();
    quad->setRotation(radians(90));
    expectNear(quad->bounds(), {0, -20, 20, 40});
    // The group doubles this and adds 100, so the top is 100 - 2 * 20 = 60.
    expectNear(quad->stageBounds(), {100, 60, 40, 80});
    EXPECT_NEAR((quad->globalToLocal(quad->localToGlobal({3, 4})) - Point{3, 4}).length(), 0, 1e-9);

    const auto hidden = addQuad(*group, "hidden", {50, 0, 10, 10});
    hidden->setVisible(false);
    expectNear(quad->boundsIn(*hidden), {-50, -20, 20, 40});
    // Hidden children count: the content reaches from 0 to the hidden quad's end at 60, doubled to
    // 120.
    EXPECT_NEAR(group->width(), 120, 1e-9);
    group->setClipRect(Rect{0, 0, 30, 100});
    // The clip is intersected with the content, not put in its place. Of 0 to 30 by 0 to 100 the
    // content fills 20 in height, so the doubled result is 60 by 40.
    expectNear(group->bounds(), {100, 100, 60, 40});
}

TEST_F(DisplayTree, WritingASizeSetsTheScale) {
    const auto quad = make<Quad>(40, 20);
    // The new scale has to come from the unscaled size, because a height scaled to 0 offers
    // nothing to divide by. The sign survives: 20 / 40 with the old mirroring gives -0.5.
    quad->setScale(-3, 0);
    quad->setSize(20, 40);
    EXPECT_EQ(quad->scaleX(), -0.5);
    EXPECT_EQ(quad->scaleY(), 2);

    // An empty sprite has no width to scale, so the scale stays as it was instead of becoming
    // infinite.
    const auto empty = make<Sprite>();
    empty->setScale(2);
    empty->setWidth(100);
    EXPECT_EQ(empty->scaleX(), 2);
}

TEST_F(DisplayTree, AMatrixSurvivesALaterMove) {
    for (const Matrix& matrix :
         {Matrix{1, 0.5, 0.25, 2, 3, 4}, Matrix{-2, 0, 0, 1, 3, 4}, Matrix{0, 1, 1, 0.5, 3, 4}}) {
        const auto quad = make<Quad>(10, 20);
        quad->setPivot(5, 5);
        quad->setTransform(matrix);
        // Setting x makes the node rebuild its matrix from its separate parts. Skew, mirroring and
        // pivot must all survive that, so each corner may move by 7 and nothing else.
        quad->setX(quad->x() + 7);
        for (const Point corner : {Point{10, 0}, Point{0, 20}})
            EXPECT_NEAR((quad->localToGlobal(corner) - matrix.apply(corner) - Point{7, 0}).length(), 0, 1e-9);
    }
}

TEST_F(DisplayTree, ChildrenAreRaisedMovedAndTakenFromTheirOldParent) {
    const auto a = addSprite(stage, "a");
    const auto b = addSprite(stage, "b");
    const auto c = addQuad(stage, "c", {5, 6, 1, 1});
    // Adding a child that is already there raises it to the front instead of adding it twice.
    stage.addChild(a);
    EXPECT_EQ(orderOf(stage), "bca");
    // An index past the end means the last place, giving "bac"; the swap then turns that into
    // "abc".
    stage.setChildIndex(c, 99);
    stage.swapChildren(a, b);
    EXPECT_EQ(orderOf(stage), "abc");

    b->setPosition(50, 50);
    b->addChild(c);
    EXPECT_EQ(orderOf(stage), "ab");
    // The child keeps its local position when it changes parent, so on the stage it moves by the
    // new parent's 50, 50.
    EXPECT_EQ(b->childByName<Quad>("c")->position(), (Point{5, 6}));
    // The stage is an ancestor of b, and accepting it as a child would close a loop in the tree.
    EXPECT_THROW(b->addChild(stage), std::logic_error);
}

TEST_F(DisplayTree, TheStageAnnouncesEachNodeOnceWhateverListenersDo) {
    noteViews();
    const auto screen = make<Sprite>();
    screen->setName("screen");
    const auto doomed = addSprite(*screen, "doomed");
    addSprite(*screen, "kept");
    // Runs while the arrival of the screen is still being announced, and changes the very children
    // that are about to be visited.
    screen->addEventListener(NodeEvent::ADDED_TO_STAGE, [&] {
        addSprite(*screen, "late");
        doomed->destroy();
    });

    stage.addChild(screen);
    // The late child is announced at once, inside the listener. The destroyed one was never
    // announced, so neither its arrival nor its departure is heard.
    EXPECT_THAT(takeHeard(), ElementsAre("+screen", "+late", "+kept"));
    // Raising a child within the same parent is neither a departure nor an arrival.
    stage.addChild(screen);
    EXPECT_THAT(takeHeard(), IsEmpty());
    screen->destroy();
    EXPECT_THAT(takeHeard(), ElementsAre("-screen", "-kept", "-late"));
    // The listeners write into this fixture, while the stage lives on.
    stage.removeEventListeners();
}

TEST_F(DisplayTree, ADestroyedTreeIsFreedAndAnOrphanKnowsNoParent) {
    // Compared with the count before, because nodes from elsewhere may be alive.
    const int before = Node::liveCount();
    addQuad(*addSprite(stage, "screen"), "quad", {0, 0, 1, 1});
    stage.childByName("screen")->destroy();
    EXPECT_EQ(Node::liveCount(), before);

    // The sprite has no owner beyond this statement, so it is gone at its end. The quad survives
    // through its own reference and must have forgotten the parent.
    const auto orphan = addQuad(*make<Sprite>(), "orphan", {0, 0, 1, 1});
    EXPECT_EQ(orphan->parent(), nullptr);
}

TEST_F(DisplayTree, FramesComeParentsFirstInTheTreesOrderToTheNodesOnTheStageOnly) {
    const auto back = addSprite(stage, "back");
    const auto front = addSprite(stage, "front");
    const auto deep = addQuad(*addSprite(*back, "middle"), "deep", {0, 0, 1, 1});
    const auto orphan = make<Sprite>();
    // Listeners come in another order than the tree's.
    note(*front, NodeEvent::ENTER_FRAME, "front");
    note(*deep, NodeEvent::ENTER_FRAME, "deep");
    note(*orphan, NodeEvent::ENTER_FRAME, "orphan");
    note(*back, NodeEvent::ENTER_FRAME, "back");
    Loop::frame();
    // "deep" comes between its neighbours although its parent has no listener, and the orphan
    // hears nothing because it is not on the stage.
    EXPECT_THAT(takeHeard(), ElementsAre("back", "deep", "front"));

    stage.swapChildren(back, front);
    back->addChild(orphan);
    front->removeEventListeners();
    Loop::frame();
    EXPECT_THAT(takeHeard(), ElementsAre("back", "deep", "orphan"));
    deep->destroy();
    note(*front, NodeEvent::ENTER_FRAME, "front again");
    Loop::frame();
    EXPECT_THAT(takeHeard(), ElementsAre("front again", "back", "orphan"));
}

TEST_F(DisplayTree, AStoppedDisplayFreezesTheStageButNotTheOverlay) {
    const auto quad = addQuad(stage, "quad", {0, 0, 10, 10});
    note(*quad, NodeEvent::ENTER_FRAME, "stage");
    note(*addSprite(Display::overlay(), "spinner"), NodeEvent::ENTER_FRAME, "overlay");
    // Lasts one second, the same as the frames below. It must not advance while the display stands
    // still, or x would already be 60.
    tween(quad, 1).to(prop::x, 60).to(prop::scale, 2);

    Display::setRunning(false);
    Loop::frame(1);
    EXPECT_THAT(takeHeard(), ElementsAre("overlay"));
    EXPECT_EQ(targetAt({5, 5}), "nothing");
    EXPECT_EQ(quad->x(), 0);

    // Also puts the shared display back into the state that other tests expect.
    Display::setRunning(true);
    Loop::frame(1);
    EXPECT_THAT(takeHeard(), ElementsAre("stage", "overlay"));
    EXPECT_EQ(quad->bounds(), (Rect{60, 0, 20, 20}));
}

TEST_F(DisplayTree, FramesReachWhoeverListensNowInTheOrderOfTheTree) {
    const auto group = addSprite(stage, "group");
    const auto inner = addSprite(*group, "inner");
    const auto box = addSprite(stage, "box");
    note(*box, NodeEvent::ENTER_FRAME, "box");
    const auto frame = [this] {
        Loop::frame(1);
        return takeHeard();
    };
    EXPECT_THAT(frame(), ElementsAre("box"));

    note(*inner, NodeEvent::ENTER_FRAME, "inner");
    EXPECT_THAT(frame(), ElementsAre("inner", "box"));
    // Reordering parents changes the order of frames although no listener was added or removed.
    stage.swapChildren(group, box);
    EXPECT_THAT(frame(), ElementsAre("box", "inner"));
    stage.setChildIndex(box, 1);
    EXPECT_THAT(frame(), ElementsAre("inner", "box"));

    inner->removeEventListeners(NodeEvent::ENTER_FRAME);
    EXPECT_THAT(frame(), ElementsAre("box"));
    note(*inner, NodeEvent::ENTER_FRAME, "inner again");
    EXPECT_THAT(frame(), ElementsAre("inner again", "box"));
    inner->removeEventListeners();
    note(*inner, NodeEvent::ENTER_FRAME, "inner anew");
    EXPECT_THAT(frame(), ElementsAre("inner anew", "box"));

    // Leaving the stage silences the node but keeps its listeners: it is heard again from the
    // overlay without a new registration, and after the stage's nodes.
    inner->removeFromParent();
    EXPECT_THAT(frame(), ElementsAre("box"));
    Display::overlay().addChild(inner);
    EXPECT_THAT(frame(), ElementsAre("box", "inner anew"));
    box->addChild(group);
    EXPECT_THAT(frame(), ElementsAre("box", "inner anew"));
    // The listener now lies two levels below box, so it follows its ancestor, and it goes when the
    // group between them is destroyed.
    group->addChild(inner);
    EXPECT_THAT(frame(), ElementsAre("box", "inner anew"));
    group->destroy();
    EXPECT_THAT(frame(), ElementsAre("box"));
}

TEST_F(DisplayTree, TheTopmostTouchableNodeIsHit) {
    addQuad(stage, "floor", {0, 0, 100, 100});
    const auto group = addSprite(stage, "group");
    const auto top = addQuad(*group, "top", {0, 0, 50, 50});
    // Fully transparent is not the same as invisible: the quad still takes touches.
    top->setAlpha(0);
    EXPECT_EQ(targetAt({30, 30}), "top");
    EXPECT_EQ(targetAt({300, 30}), "stage");
    group->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(targetAt({30, 30}), "floor");
    // A scale of 0 leaves no area to hit and no matrix to invert, so the search has to pass on to
    // the floor.
    top->setScale(0);
    EXPECT_EQ(targetAt({10, 10}), "floor");
    top->setScale(1);
    group->setTouchable(false);
    EXPECT_EQ(targetAt({10, 10}), "floor");

    // The overlay is searched independently, so it can take touches while the stage refuses them.
    stage.setTouchable(false);
    addQuad(Display::overlay(), "cover", {0, 0, 20, 20});
    EXPECT_EQ(targetAt({30, 30}), "nothing");
    EXPECT_EQ(targetAt({10, 10}), "cover");
    // The stage is shared, so the flag has to be set back for later tests.
    stage.setTouchable(true);
}

TEST_F(DisplayTree, ThePressedNodeKeepsItsTouchAndItsAncestorsHearItOut) {
    const auto list = addSprite(stage, "list");
    const auto row = addQuad(*list, "row", {0, 0, 50, 50});
    note(*addQuad(stage, "other", {100, 0, 50, 50}), TouchEvent::TOUCH, "other");
    note(*row, TouchEvent::TOUCH, "row");
    note(*list, TouchEvent::MOVED, "list moved");
    note(*list, TouchEvent::ENDED, "list ended");
    // The pointer is over "other" by now, but the pressed row still receives the move. It destroys
    // itself halfway, and the list must nevertheless hear both this move and the release.
    row->addEventListener(TouchEvent::MOVED, [&](const Touch& touch) {
        EXPECT_EQ(touch.movement(), (Point{110, 0}));
        row->destroy();
    });

    touches.press({10, 10});
    touches.move({120, 10});
    touches.release({120, 10});
    touches.move({130, 10});
    EXPECT_THAT(heard, ElementsAre("row", "row", "list moved", "list ended"));
}

TEST_F(DisplayTree, TwoFingersPinchAndTheWheelPinchesOrScrolls) {
    const auto map = addSprite(stage, "map");
    note(*addQuad(*map, "viewport", {0, 0, 200, 200}), TouchEvent::WHEEL, "viewport");
    note(*addQuad(stage, "list", {300, 0, 200, 200}), TouchEvent::WHEEL, "list");
    std::vector<double> ratios;
    map->addEventListener(TouchEvent::PINCH, [&](const Pinch& pinch) { ratios.push_back(pinch.ratio); });

    touches.press({10, 10}, 1);
    // A single finger moves without pinching, so no ratio is noted here.
    touches.move({20, 10}, 1);
    touches.press({60, 10}, 2);
    // Each ratio compares with the distance before the step. From 40 to 80 apart gives 2; the
    // other finger then closes the gap from 80 to 20, which gives 0.25.
    touches.move({100, 10}, 2);
    touches.move({80, 10}, 1);
    touches.release({80, 10}, 1);
    touches.release({100, 10}, 2);
    // Above something that listens for pinches the wheel becomes a pinch, and the WHEEL listener
    // of the viewport inside stays silent. Over the list it remains a scroll.
    touches.turnWheel({10, 10}, {0, 1});
    touches.turnWheel({310, 10}, {0, 1});
    EXPECT_THAT(ratios, ElementsAre(2, 0.25, testing::Gt(1)));
    EXPECT_THAT(heard, ElementsAre("list"));
}

TEST_F(DisplayTree, TheHandShowsOverTheChildrenOfAButton) {
    const auto button = addSprite(stage, "button");
    button->setUseHandCursor(true);
    addQuad(*button, "face", {0, 0, 50, 50});
    touches.move({10, 10});
    // The pointer is over the face, which has no flag of its own; the button above it decides.
    EXPECT_TRUE(touches.wantsHandCursor());
    button->setTouchable(false);
    // Asked without a new move, so the answer has to follow the tree as it is now.
    EXPECT_FALSE(touches.wantsHandCursor());
}

TEST_F(DisplayTree, ABatchCopiesItsScratchImageAndDropsItsTexturesOnReset) {
    auto texture = Texture::fromBitmap(Bitmap(40, 20, WHITE), 2);
    const Weak<Texture> watch = texture;
    // The texture is moved in, so the image holds the one strong reference and watch can tell when
    // the last owner lets go.
    const auto scratch = make<Image>(std::move(texture));
    const auto batch = stage.addChild(make<QuadBatch>());
    batch->setName("batch");
    batch->add(scratch);
    // The same image is changed and added again; the first copy must keep its old place. At 20 by
    // 10 units the two cover 0 to 20 and, mirrored from x 40, 20 to 40, which together make 40 by
    // 15.
    scratch->setScaleX(-1);
    scratch->setPosition(40, 5);
    batch->add(scratch);
    scratch->destroy();

    EXPECT_EQ(batch->bounds(), (Rect{0, 0, 40, 15}));
    EXPECT_EQ(targetAt({30, 10}), "batch");
    // The scratch image is destroyed, so it is the batch that keeps the texture alive until reset.
    EXPECT_FALSE(watch.expired());
    batch->reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(targetAt({30, 10}), "stage");
}

} // namespace
} // namespace platform
