/*
 * Builds layouts by hand, passes them to `layoutFaults` and checks the messages that come back.
 * Most tests start from a layout that passes, change one thing, and expect one fault whose text
 * begins with the name of its rule, such as "clipped" or "covered"; many then undo the cause and
 * expect silence. The order of `drawn` is the order of painting, so a picture pushed after a text
 * lies over it. Coordinates are stage pixels, and the limits tested on a larger stage grow with
 * it.
 */
#include "tools/play/LayoutCheck.h"

#include <gtest/gtest.h>

using namespace play;
using platform::Rect;

namespace {

constexpr Rect SCREEN{0, 0, 960, 640};

// The path is built before `name` is moved from: the members of a braced list are initialised from
// left to right.
Drawn picture(std::string name, Rect bounds) {
    return {.path = "screen." + name, .picture = std::move(name), .bounds = bounds};
}

// `ink` is the box of the letters themselves. The field that holds them is a separate member,
// which a test sets when it matters.
Drawn text(std::string words, Rect ink, double size = 16) {
    return {.path = "screen.label", .text = std::move(words), .bounds = ink, .size = size};
}

/// A card with a name and a side value on it, all in place.
SeenLayout card() {
    // The card's picture comes first so that the texts lie over it. The "13" must stay last, since
    // a test swaps it through `drawn.back()`. The card ends at x = 270, ten pixels past the right
    // edge of that value.
    return {.screen = SCREEN,
            .drawn = {picture("backCard", {100, 100, 170, 170}), text("Captain Cheddar", {110, 110, 120, 14}),
                      text("13", {240, 180, 20, 16})}};
}

std::vector<std::string> faultsOf(const SeenLayout& seen) {
    return layoutFaults(seen);
}

bool anyHolds(const std::vector<std::string>& faults, std::string_view words) {
    return std::ranges::any_of(faults, [&](const std::string& fault) { return fault.find(words) != fault.npos; });
}

/// One case of a table of layouts: no fault where `fault` is null, else exactly one, of the rule that `start` begins,
/// that says `fault`.
void expectOneFault(const char* name, const SeenLayout& seen, const std::string& start, const char* fault) {
    const auto faults = faultsOf(seen);
    if (!fault) {
        // The message is built only when the check fails, so `faults[0]` is not read from an empty
        // list.
        EXPECT_TRUE(faults.empty()) << name << ": " << faults[0];
        return;
    }
    // Here the list may be empty when the check fails, so the message tests for that. A failed
    // ASSERT leaves this helper alone, and the caller's loop goes on to its next case.
    ASSERT_EQ(faults.size(), 1U) << name << ": " << (faults.empty() ? "" : faults[0]);
    EXPECT_TRUE(faults[0].starts_with(start)) << faults[0];
    EXPECT_TRUE(anyHolds(faults, fault)) << faults[0];
}

} // namespace

TEST(LayoutCheck, PassesACleanCardAtEverySize) {
    EXPECT_TRUE(faultsOf(card()).empty());
    SeenLayout large = card();
    large.screen = {0, 0, 1920, 1280};
    // Stage, boxes and letter sizes all double, so limits that scale with the stage must give the
    // same verdict.
    for (Drawn& drawn : large.drawn) {
        drawn.bounds = {drawn.bounds.x * 2, drawn.bounds.y * 2, drawn.bounds.width * 2, drawn.bounds.height * 2};
        drawn.size *= 2;
    }
    EXPECT_TRUE(faultsOf(large).empty());
}

TEST(LayoutCheck, FindsLettersCutByTheirFieldTheCardOrTheScreen) {
    struct Case {
        const char* name;
        Drawn text;
    };
    // The ink runs from 120 to 200 and the field from 125 to 195, so five pixels stick out on
    // either side.
    Drawn inField = text("Upgrade", {120, 200, 80, 20});
    inField.field = Rect{125, 195, 70, 30};
    // The value ends at 252 + 20 = 272, two pixels past the card's edge at 270; the last text ends
    // at 980 on a stage 960 wide.
    const Case cases[] = {
        {"past its field", inField},
        {"a two-digit value over the card's edge", text("13", {252, 180, 20, 16})},
        {"off the screen", text("Welcome", {900, 10, 80, 16})},
    };
    for (const Case& each : cases) {
        SeenLayout seen = card();
        // Replaces the "13", so that the new text does not meet it and add a second fault.
        seen.drawn.back() = each.text;
        const auto faults = faultsOf(seen);
        ASSERT_EQ(faults.size(), 1U) << each.name;
        EXPECT_TRUE(faults[0].starts_with("clipped: screen.label \"")) << faults[0];
    }
}

TEST(LayoutCheck, FindsATextShrunkUnderAReadableSizeScaledWithTheStage) {
    SeenLayout seen = card();
    seen.drawn.push_back(text("Level 7/11", {150, 240, 40, 8}, 8));
    auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("tiny: screen.label \"Level 7/11\" at 150,240 40x8")) << faults[0];

    // Fourteen pixels read well on the small stage, and are too small on one twice as large.
    seen.drawn.back().size = 14;
    EXPECT_TRUE(faultsOf(seen).empty());
    seen.screen = {0, 0, 1920, 1280};
    seen.drawn = {text("Level 7/11", {400, 224, 80, 16}, 14)};
    // The floor is 22 on a stage 1280 high, which makes it 11 at 640: there 14 passes and 8 does
    // not.
    EXPECT_TRUE(anyHolds(faultsOf(seen), "under 22.0"));
}

TEST(LayoutCheck, FindsTextsThatOverlapButNotAShadow) {
    SeenLayout seen = card();
    // The name's ink spans 110 to 230 and this one starts at 200, so they share 30 pixels in width
    // and 12 in height.
    seen.drawn.push_back(text("Level 7/11", {200, 112, 60, 14}));
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("overlap: screen.label \"Captain Cheddar\"")) << faults[0];
    EXPECT_TRUE(anyHolds(faults, "overlaps screen.label \"Level 7/11\"")) << faults[0];

    seen = card();
    // The same words, moved by one and two pixels, count as the shadow of the text, though the
    // boxes overlap almost wholly.
    seen.drawn.push_back(text("Captain Cheddar", {111, 112, 120, 14}));
    EXPECT_TRUE(faultsOf(seen).empty());
}

TEST(LayoutCheck, FindsAPictureDrawnOverAText) {
    SeenLayout seen = card();
    // Spans 225 to 255 across and 170 to 200 down, so it hides 15 of the 20 pixels of the "13"
    // over its full height.
    seen.drawn.push_back(picture("badge", {225, 170, 30, 30}));
    auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("covered: screen.label \"13\"")) << faults[0];
    EXPECT_TRUE(anyHolds(faults, "lies under screen.badge [badge] at 225,170 30x30")) << faults[0];

    // A glow is not solid enough to hide it.
    seen.drawn.back().isSolid = false;
    EXPECT_TRUE(faultsOf(seen).empty());
}

TEST(LayoutCheck, FindsATutorialBubbleOverWhatItAsksForAndABareGround) {
    SeenLayout seen = card();
    // The bubble ends at x = 500 and the cell starts at 480, so they overlap by 20 pixels; the
    // score, from 520, is clear.
    seen.guide = Guide{.covers = {picture("bubble", {300, 50, 200, 300})},
                       .guarded = {picture("cell", {480, 250, 170, 170}), picture("score", {520, 10, 40, 60})}};
    // The art spans 40 to 940 of a view 960 wide, which leaves bare strips of 40 pixels on the
    // left and 20 on the right. They make one fault together.
    seen.grounds = {{.path = "map", .view = {0, 64, 960, 576}, .art = {{40, 0, 900, 700}}}};
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_TRUE(faults[0].starts_with("bare: map shows the backdrop at ")) << faults[0];
    EXPECT_TRUE(faults[1].starts_with("guide: screen.cell [cell] at 480,250 170x170 lies under the tutorial's "
                                      "screen.bubble"))
        << faults[1];

    // The bubble now ends at 470, ten pixels short of the cell.
    seen.guide->covers[0].bounds.width = 170;
    // The two strips reach 0 to 60 and 900 to 960. They overlap the main picture, so the view is
    // filled by the union of the art and no single piece has to fill it.
    seen.grounds[0].art.push_back({0, 0, 60, 700});
    seen.grounds[0].art.push_back({900, 0, 60, 700});
    EXPECT_TRUE(faultsOf(seen).empty());
}

TEST(LayoutCheck, FindsATutorialArrowAcrossTheLabelOfWhatTheStepLifts) {
    SeenLayout seen = card();
    Drawn label = text("Upgrade", {110, 290, 80, 20});
    // The arrow spans 130 to 172 across and 270 to 354 down, right through the label at 110 to 190
    // and 290 to 310. The label is handed over in `labels` and is not among the drawn texts.
    seen.guide = Guide{.pointers = {picture("flecheFtu", {130, 270, 42, 84})}, .labels = {label}};
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("guide: screen.label \"Upgrade\" at 110,290 80x20 lies under the tutorial's "
                                      "screen.flecheFtu"))
        << faults[0];

    // Beside the card, at its corner, it leaves the label whole.
    seen.guide->pointers[0].bounds = {40, 120, 84, 42};
    EXPECT_TRUE(faultsOf(seen).empty());
}

/// The shop's page with its one large panel, the map's picture, and a list of large panels side by side.
TEST(LayoutCheck, TakesForAGroundOnlyAPictureMeantToFillItsView) {
    const Rect page{16, 164, 944, 476};
    const Rect panel{16, 164, 928, 280};
    struct Case {
        const char* name;
        std::vector<Scrolled> pictures;
        // One kind for each item of the list, in order; a picture's `item` is its place among
        // them.
        std::vector<std::string> kinds;
        std::size_t art;
    };
    // Size is not enough. The panel's face covers over half the page yet is no ground, because a
    // component of its own holds it, and two large pictures of one kind count as list entries. A
    // picture and its frame differ in kind, so both count. The small picture fails on size:
    // 300x200 is about 13% of the page.
    const std::vector<Case> cases = {
        {"a panel's face", {{.bounds = panel, .holders = {"UIShopWeekCard"}}}, {"UIShopWeekCard"}, 0},
        {"a picture of the view", {{.bounds = {0, -87, 960, 727}, .holders = {"Sprite"}}}, {"Sprite"}, 1},
        {"a picture as the view's child", {{.bounds = {0, -87, 960, 727}}}, {"Image"}, 1},
        {"a small picture", {{.bounds = {16, 164, 300, 200}, .holders = {"Sprite"}}}, {"Sprite"}, 0},
        {"two items of one kind",
         {{.bounds = {16, 164, 600, 300}, .item = 0}, {.bounds = {16, 470, 600, 300}, .item = 1}},
         {"Image", "Image"},
         0},
        {"a picture and its frame",
         {{.bounds = {0, 0, 960, 700}, .item = 0}, {.bounds = {0, 0, 960, 700}, .item = 1, .holders = {"Sprite"}}},
         {"Image", "Sprite"},
         2},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(groundArtOf(page, each.pictures, each.kinds).size(), each.art) << each.name;
    }
}

/// A bubble that sizes itself to one sentence: its box, and the message in it.
SeenLayout bubble(int lines, Rect box, double widest) {
    // The ink starts 20 pixels inside the box and the field 12, with 30 pixels to a line. Five
    // lines give ink 150 high in a field of 166. The sentence counts as ten words, since the "!"
    // stands between spaces.
    Drawn message =
        text("Bienvenue dans mes égouts ! Je suis le professeur Zuvo.", {box.x + 20, box.y + 20, 150, 30.0 * lines});
    message.field = Rect{box.x + 12, box.y + 12, 170, 30.0 * lines + 16};
    message.lines = lines;
    // `widest` is the width the text may grow to, and `fittedBox` the box that takes its size from
    // the text. Tests clear both for a field that no box sizes.
    message.widest = widest;
    message.fittedBox = box;
    return {.screen = SCREEN, .drawn = {picture("bossDialogBulle", box), message}};
}

/// The guided duel's bubble, squeezed between the board and the opponent's hand: it sets its sentence as wide as the
/// lesson lets it, and says so.
SeenLayout squeezedBubble() {
    Drawn message = text("Your turn! Drag the glowing rat onto the marked square.", {596, 138, 120, 196}, 24);
    message.path = "FTUView.UIBubble.TextField";
    message.field = Rect{593, 132, 128, 202};
    message.lines = 7;
    message.widest = 128;
    message.fittedBox = Rect{580, 120, 154, 226};
    // The box is drawn as two halves that meet at x = 657: 77 + 77 is the 154 of `fittedBox`, so
    // neither half alone shows the bubble's width.
    return {.screen = SCREEN,
            .drawn = {picture("bossDialogBulle", {580, 120, 77, 226}), picture("bossDialogBulle", {657, 120, 77, 226}),
                      message}};
}

TEST(LayoutCheck, FindsNarrowLinesWhereWhatTheyStandOnLeavesRoomAndATallBox) {
    struct Case {
        const char* name;
        SeenLayout seen;
        const char* fault;
    };
    // A field that no box sizes, on a panel far wider; and on a plank as narrow as its text.
    SeenLayout onPanel = bubble(5, {300, 100, 200, 200}, 400);
    // Both are cleared before `onPlank` is copied, so that the two layouts differ in nothing but
    // the picture behind the text.
    onPanel.drawn.back().widest.reset();
    onPanel.drawn.back().fittedBox.reset();
    SeenLayout onPlank = onPanel;
    // The panel is 400 wide and the fault quotes room for 392, eight less. By the same measure the
    // plank of 158 has room for 150, exactly the width of the ink, so there is nothing to gain.
    onPanel.drawn.front().bounds = {300, 100, 400, 300};
    onPlank.drawn.front().bounds = {316, 60, 158, 300};
    // The first case reports a limit of 128 and is still a fault: the width quoted is 948, close
    // to the whole stage, so the lesson's own limit is no excuse. For height, a box of 200 around
    // 60 pixels of ink is too tall, while 120 around 90 is accepted.
    const Case cases[] = {
        {"seven lines of a bubble that the lesson lets grow no wider", squeezedBubble(),
         "sets 10 words in 7 lines 120 px wide, where it has room for 948"},
        {"ten words in five lines of a box that could be twice as wide", bubble(5, {300, 100, 200, 200}, 400),
         "sets 10 words in 5 lines 150 px wide"},
        {"five lines on a panel with room beside them", onPanel, "where it has room for 392"},
        {"two lines in a box three times as tall", bubble(2, {300, 100, 400, 200}, 400), "is 200 px tall"},
        {"on a plank as narrow as they are", onPlank, nullptr},
        {"in three lines, in a box as tall as they need", bubble(3, {300, 100, 400, 120}, 400), nullptr},
    };
    for (const Case& each : cases)
        expectOneFault(each.name, each.seen, "cramped: ", each.fault);
}

TEST(LayoutCheck, FindsANameShrunkBelowItsSiblings) {
    // Names stand 100 pixels apart and are 80 wide, so they never overlap and their sizes alone
    // decide. The shared `role` is what makes them siblings.
    const auto name = [](std::string words, double x, double size) {
        Drawn drawn = text(std::move(words), {x, 100, 80, size}, size);
        drawn.role = "grid.names";
        return drawn;
    };
    SeenLayout seen{.screen = SCREEN,
                    .drawn = {name("Lab Intern", 0, 16), name("Sewer Cat", 100, 14), name("Rust", 200, 16),
                              name("Captain Cheddar", 300, 16)}};
    EXPECT_TRUE(faultsOf(seen).empty());

    // At 14 beside 16 a name passes, at 12 it does not. The message gives the siblings' size as 16
    // although one is 14, so it is not their average.
    seen.drawn.back() = name("Captain Cheddar", 300, 12);
    auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("shrunk: screen.label \"Captain Cheddar\"")) << faults[0];
    EXPECT_TRUE(anyHolds(faults, "drawn at 12.0 px, its siblings at 16.0")) << faults[0];

    // Texts of no known role are not compared: a title and a body of one popup may share a path.
    for (Drawn& drawn : seen.drawn) {
        drawn.role.clear();
    }
    EXPECT_TRUE(faultsOf(seen).empty());
}

TEST(LayoutCheck, FindsAGroundsTextHiddenUnderWhatStaysPutOverItsView) {
    // Marks a piece as part of the scrolling map. What carries no such mark stays put over it.
    const auto ofMap = [](Drawn drawn) {
        drawn.ground = "screen.map";
        return drawn;
    };
    // The button spans 10 to 106 across and 90 to 186 down, all over the "13". The header ends at
    // y = 80 and hides the top 10 of the 24 pixels of the "22". The "14" lies under neither.
    SeenLayout seen{.screen = SCREEN,
                    .drawn = {ofMap(picture("mapZone1", {0, 0, 1600, 1200})), ofMap(text("13", {30, 120, 30, 24})),
                              ofMap(text("22", {400, 70, 30, 24})), ofMap(text("14", {300, 300, 30, 24})),
                              picture("backHeaderGame", {0, 0, 960, 80}),
                              picture("btnLoteriePopup", {10, 90, 96, 96})}};
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_TRUE(faults[0].starts_with("hidden: screen.label \"13\" at 30,120 30x24 lies under screen.btnLoteriePopup"))
        << faults[0];
    EXPECT_TRUE(faults[1].starts_with("hidden: screen.label \"22\" at 400,70 30x24 lies under screen.backHeaderGame"))
        << faults[1];

    // What scrolls with the ground, a point's pin over its own number, is judged as covered.
    seen.drawn.pop_back();
    seen.drawn.pop_back();
    seen.drawn.push_back(ofMap(picture("pointMapBossDown", {290, 290, 40, 40})));
    EXPECT_EQ(faultsOf(seen), std::vector<std::string>{"covered: screen.label \"14\" at 300,300 30x24 lies under "
                                                       "screen.pointMapBossDown [pointMapBossDown] at 290,290 40x40"});

    // A toast comes and goes over the map: it hides nothing for good.
    seen.drawn.pop_back();
    Drawn toast = picture("challengeNotif", {280, 280, 100, 60});
    // The path puts the toast in the popup container; its box lies over the whole of the "14".
    toast.path = "root._popupContainer.toast";
    seen.drawn.push_back(toast);
    // Other rules may still speak here; the test rules out "hidden" alone.
    for (const std::string& fault : faultsOf(seen)) {
        EXPECT_FALSE(fault.starts_with("hidden")) << fault;
    }
}

/// A hand of five cards as the duel board lays it at 960x640, each over the lower part of the one before, with the
/// bonus bag in the corner below it.
SeenLayout handAndBag(Rect bag) {
    SeenLayout seen{.screen = SCREEN};
    for (int index = 0; index < 5; ++index) {
        // Cards are 168 high and 89 apart, so each of the first four has its lower 79 pixels under
        // the next. The fifth runs from 472 to the stage's bottom at 640.
        const double top = 116 + 89 * index;
        const std::string tag = std::to_string(index);
        // This entry stands for the face as a whole and is not solid, so it hides nothing itself.
        // The tag ties it to its back and its rat, which are painted over it and must not count as
        // covering it. All five share one path, so the tag is what tells them apart.
        seen.drawn.push_back({.path = "GameScreen.ownHand.card",
                              .picture = "UICard",
                              .bounds = {18, top, 168, 168},
                              .isSolid = false,
                              .card = tag,
                              .isFace = true});
        Drawn back = picture("backCardGreen", {18, top, 168, 168});
        back.card = tag;
        Drawn rat = picture("rat13", {56, top + 38, 92, 92});
        rat.card = tag;
        seen.drawn.push_back(back);
        seen.drawn.push_back(rat);
    }
    // Pushed last, so the bag is painted over all the cards.
    seen.drawn.push_back(picture("closedBag", bag));
    return seen;
}

TEST(LayoutCheck, FindsAPictureThatStaysPutOverACardsFace) {
    // The bag over the lower left of the fifth card's rat; the fourth card's lower part is under the fifth already.
    auto faults = faultsOf(handAndBag({0, 530, 110, 110}));
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("covered: GameScreen.ownHand.card [UICard] at 18,472 168x168 has its face under "
                                      "screen.closedBag"))
        << faults[0];
    // Below the hand, and a card's own pieces over its face, are no fault.
    EXPECT_TRUE(faultsOf(handAndBag({190, 530, 110, 110})).empty());

    // A boss board's goal, a tab with its words drawn in, over the opponent's fifth card.
    SeenLayout boss{.screen = SCREEN,
                    .drawn = {{.path = "GameScreen.opponentHand.card",
                               .picture = "UICard",
                               .bounds = {774, 472, 168, 168},
                               .isSolid = false,
                               .card = "5",
                               .isFace = true},
                              picture("UIBoardGoal", {817, 554, 143, 86})}};
    faults = faultsOf(boss);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(anyHolds(faults, "has its face under screen.UIBoardGoal")) << faults[0];
}

TEST(LayoutCheck, FindsTheHostOverAHandACellOrAScoreInEveryStep) {
    // The host is two overlapping pieces under one path. Both cross the card at 774 to 942 and 294
    // to 462.
    const Drawn head = {.path = "root._ftuContainer.FTUView.zuvo", .picture = "zuvo", .bounds = {749, 154, 211, 304}};
    const Drawn body = {.path = "root._ftuContainer.FTUView.zuvo", .picture = "zuvo", .bounds = {749, 351, 188, 274}};
    SeenLayout seen = card();
    seen.guide = Guide{.guarded = {{.path = "root._viewsContainer.GameScreen.opponentHand.card",
                                    .picture = "UICard",
                                    .bounds = {774, 294, 168, 168}}},
                       .host = {head, body},
                       .board = {picture("board_1_1", {568, 96, 176, 176})}};
    const auto allStartWith = [](const std::vector<std::string>& faults, std::string_view start) {
        // `all_of` is true for an empty list, so the list must be seen to hold something first.
        // The number of faults is left open, since the host has two pieces.
        return !faults.empty() &&
               std::ranges::all_of(faults, [&](const std::string& fault) { return fault.starts_with(start); });
    };
    // His head and his body over the opponent's third card.
    EXPECT_TRUE(allStartWith(faultsOf(seen),
                             "guide: root._viewsContainer.GameScreen.opponentHand.card [UICard] at "
                             "774,294 168x168 lies under the tutorial's root._ftuContainer.FTUView.zuvo"));

    // Over the board's last column, he covers a cell.
    for (Drawn& piece : seen.guide->host) {
        // The head now spans 549 to 760 and meets the cell at 568 to 744. The body starts at y =
        // 351, below the cell's end at 272, so the head alone covers it.
        piece.bounds.x -= 200;
    }
    seen.guide->guarded.clear();
    EXPECT_TRUE(allStartWith(faultsOf(seen), "guide: screen.board_1_1"));
    // Beside the board and the hands, nothing.
    seen.guide->host = {{.path = "zuvo", .picture = "zuvo", .bounds = {300, 300, 100, 100}}};
    seen.guide->board.front().bounds.x = 600;
    EXPECT_TRUE(faultsOf(seen).empty());

    // His pieces are pictures like any other: the lobby's text under his arm is covered.
    seen = card();
    seen.drawn.push_back(text("Brewing in the lab: the trophies for the boldest", {300, 400, 470, 18}));
    Drawn arm = body;
    // The sentence ends at x = 770 and the arm starts at 760, so ten pixels are enough for a
    // fault. This layout has no guide: the arm is judged as a plain drawn picture.
    arm.bounds.x = 760;
    seen.drawn.push_back(arm);
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("covered: screen.label \"Brewing in the lab")) << faults[0];
}

TEST(LayoutCheck, FindsATitleThatReachesItsPlanksNailsOrCrossesItsFrame) {
    // Every sample here is marked as a title, the button's label too, so what tells the cases
    // apart is the geometry and the picture behind.
    const auto title = [](std::string words, Rect ink, Rect field) {
        Drawn drawn = text(std::move(words), ink, 30);
        drawn.path = "popup.title";
        drawn.field = field;
        drawn.lines = 1;
        drawn.isTitle = true;
        return drawn;
    };
    struct Case {
        const char* name;
        SeenLayout seen;
        const char* fault;
    };
    // The long title leaves 11 and 10 pixels at the ends of its plank, the short one 125. On
    // panelMedium a title 27 pixels below the top crosses the frame and one 50 below does not, yet
    // 16 is accepted on workInProgressPanel, so distance alone does not decide. The button's label
    // has one pixel to spare at each end and still passes.
    const Case cases[] = {
        {"the last boss's popup, its title from nail to nail",
         {.screen = SCREEN,
          .drawn = {picture("workInProgressPanel", {160, 150, 640, 420}),
                    title("The sewers go deeper. Coming soon!", {296, 166, 369, 20}, {285, 161, 390, 48})}},
         "reaches the nails at both ends of its plank 285,161 390x48"},
        {"the deck-not-full popup, its title on the frame's top bar",
         {.screen = SCREEN,
          .drawn = {picture("panelMedium", {140, 130, 680, 460}),
                    title("Your deck is not full", {337, 157, 286, 22}, {275, 150, 410, 45})}},
         "crosses the wall of screen.panelMedium"},
        {"a short title on its plank",
         {.screen = SCREEN,
          .drawn = {picture("workInProgressPanel", {160, 150, 640, 420}),
                    title("Coming soon!", {410, 166, 140, 20}, {285, 161, 390, 48})}},
         nullptr},
        {"a title inside the frame",
         {.screen = SCREEN,
          .drawn = {picture("panelMedium", {140, 130, 680, 460}),
                    title("Your deck is not full", {337, 180, 286, 22}, {275, 175, 410, 45})}},
         nullptr},
        {"a button's label from end to end of its field",
         {.screen = SCREEN,
          .drawn = {picture("bouton65Bleu", {190, 500, 240, 80}),
                    title("Compartilhar", {207, 527, 206, 24}, {206, 517, 208, 44})}},
         nullptr},
    };
    for (const Case& each : cases)
        expectOneFault(each.name, each.seen, "title: popup.title", each.fault);
}

TEST(LayoutCheck, FindsABubbleOrAToastCutByTheScreensEdgeOrFlushAgainstIt) {
    const auto floating = [](std::string path, Rect frame) {
        // The piece copies `path` before the next line moves it into the frame. Frame and nearest
        // piece share one box here, so the distance to the edge is the same for both.
        const Drawn piece = {.path = path + ".QuadBatch", .picture = "frame", .bounds = frame};
        return Floating{.frame = {.path = std::move(path), .picture = "frame", .bounds = frame}, .nearest = piece};
    };
    struct Case {
        const char* name;
        Floating floating;
        const char* fault;
    };
    // The toast in the corner ends at 624 + 336 = 960 and 452 + 188 = 640, flush with both edges.
    // The one with a margin ends at 940 and 620, 20 pixels from each.
    const Case cases[] = {
        {"the lobby lesson's bubble past the left edge", floating("FTUView.UIBubble", {-6, 249, 321, 143}),
         "is cut by the screen's edge"},
        {"the challenge toast in the bottom-right corner", floating("popups.toast", {624, 452, 336, 188}),
         "stands 0 px from the screen's edge"},
        {"the map's welcome bubble against the left edge", floating("FTUView.UIBubble", {0, 260, 254, 114}),
         "stands 0 px from the screen's edge"},
        {"a toast with a margin", floating("popups.toast", {604, 432, 336, 188}), nullptr},
    };
    for (const Case& each : cases) {
        // The layout draws no texts or pictures, so the floating frame is all there is to judge.
        expectOneFault(each.name, {.screen = SCREEN, .floating = {each.floating}}, "edge: " + each.floating.frame.path,
                       each.fault);
    }
    // The margin scales with the stage: eight pixels are enough on the small one only.
    SeenLayout large{.screen = {0, 0, 1920, 1280}, .floating = {floating("popups.toast", {1232, 896, 680, 376})}};
    EXPECT_TRUE(anyHolds(faultsOf(large), "stands 8 px from the screen's edge"));
}
