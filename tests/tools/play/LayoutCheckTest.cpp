#include "tools/play/LayoutCheck.h"

#include <gtest/gtest.h>

using namespace play;
using platform::Rect;

namespace {

constexpr Rect SCREEN{0, 0, 960, 640};

Drawn picture(std::string name, Rect bounds) {
    return {.path = "screen." + name, .picture = std::move(name), .bounds = bounds};
}

Drawn text(std::string words, Rect ink, double size = 16) {
    return {.path = "screen.label", .text = std::move(words), .bounds = ink, .size = size};
}

/// A card with a name and a side value on it, all in place.
SeenLayout card() {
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

} // namespace

TEST(LayoutCheck, PassesACleanCardAtEverySize) {
    EXPECT_TRUE(faultsOf(card()).empty());
    SeenLayout large = card();
    large.screen = {0, 0, 1920, 1280};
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
    Drawn inField = text("Upgrade", {120, 200, 80, 20});
    inField.field = Rect{125, 195, 70, 30};
    const Case cases[] = {
        {"past its field", inField},
        {"a two-digit value over the card's edge", text("13", {252, 180, 20, 16})},
        {"off the screen", text("Welcome", {900, 10, 80, 16})},
    };
    for (const Case& each : cases) {
        SeenLayout seen = card();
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
    EXPECT_TRUE(anyHolds(faultsOf(seen), "under 22.0"));
}

TEST(LayoutCheck, FindsTextsThatOverlapButNotAShadow) {
    SeenLayout seen = card();
    seen.drawn.push_back(text("Level 7/11", {200, 112, 60, 14}));
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_TRUE(faults[0].starts_with("overlap: screen.label \"Captain Cheddar\"")) << faults[0];
    EXPECT_TRUE(anyHolds(faults, "overlaps screen.label \"Level 7/11\"")) << faults[0];

    seen = card();
    seen.drawn.push_back(text("Captain Cheddar", {111, 112, 120, 14}));
    EXPECT_TRUE(faultsOf(seen).empty());
}

TEST(LayoutCheck, FindsAPictureDrawnOverAText) {
    SeenLayout seen = card();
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
    seen.guide = Guide{.covers = {picture("bubble", {300, 50, 200, 300})},
                       .guarded = {picture("cell", {480, 250, 170, 170}), picture("score", {520, 10, 40, 60})}};
    seen.grounds = {{.path = "map", .view = {0, 64, 960, 576}, .art = {{40, 0, 900, 700}}}};
    const auto faults = faultsOf(seen);
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_TRUE(faults[0].starts_with("bare: map shows the backdrop at ")) << faults[0];
    EXPECT_TRUE(faults[1].starts_with("guide: screen.cell [cell] at 480,250 170x170 lies under the tutorial's "
                                      "screen.bubble"))
        << faults[1];

    seen.guide->covers[0].bounds.width = 170;
    seen.grounds[0].art.push_back({0, 0, 60, 700});
    seen.grounds[0].art.push_back({900, 0, 60, 700});
    EXPECT_TRUE(faultsOf(seen).empty());
}

TEST(LayoutCheck, FindsATutorialArrowAcrossTheLabelOfWhatTheStepLifts) {
    SeenLayout seen = card();
    Drawn label = text("Upgrade", {110, 290, 80, 20});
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
        std::vector<std::string> kinds;
        std::size_t art;
    };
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
    Drawn message =
        text("Bienvenue dans mes égouts ! Je suis le professeur Zuvo.", {box.x + 20, box.y + 20, 150, 30.0 * lines});
    message.field = Rect{box.x + 12, box.y + 12, 170, 30.0 * lines + 16};
    message.lines = lines;
    message.widest = widest;
    message.fittedBox = box;
    return {.screen = SCREEN, .drawn = {picture("bossDialogBulle", box), message}};
}

TEST(LayoutCheck, FindsNarrowLinesAndATallBoxWhereTheBoxSizesItselfToItsText) {
    struct Case {
        const char* name;
        SeenLayout seen;
        const char* fault;
    };
    SeenLayout fixedWidth = bubble(5, {300, 100, 200, 200}, 170);
    SeenLayout notABox = bubble(5, {300, 100, 200, 200}, 400);
    notABox.drawn.back().widest.reset();
    notABox.drawn.back().fittedBox.reset();
    const Case cases[] = {
        {"ten words in five lines of a box that could be twice as wide", bubble(5, {300, 100, 200, 200}, 400),
         "sets 10 words in 5 lines 170 px wide"},
        {"two lines in a box three times as tall", bubble(2, {300, 100, 400, 200}, 400), "is 200 px tall"},
        {"as wide as the box may be", fixedWidth, nullptr},
        {"in three lines, in a box as tall as they need", bubble(3, {300, 100, 400, 120}, 400), nullptr},
        {"in a field that no box sizes", notABox, nullptr},
    };
    for (const Case& each : cases) {
        const auto faults = faultsOf(each.seen);
        if (!each.fault) {
            EXPECT_TRUE(faults.empty()) << each.name << ": " << faults[0];
            continue;
        }
        ASSERT_EQ(faults.size(), 1U) << each.name;
        EXPECT_TRUE(faults[0].starts_with("cramped: screen.label \"Bienvenue")) << faults[0];
        EXPECT_TRUE(anyHolds(faults, each.fault)) << faults[0];
    }
}

TEST(LayoutCheck, FindsANameShrunkBelowItsSiblings) {
    const auto name = [](std::string words, double x, double size) {
        Drawn drawn = text(std::move(words), {x, 100, 80, size}, size);
        drawn.role = "grid.names";
        return drawn;
    };
    SeenLayout seen{.screen = SCREEN,
                    .drawn = {name("Lab Intern", 0, 16), name("Sewer Cat", 100, 14), name("Rust", 200, 16),
                              name("Captain Cheddar", 300, 16)}};
    EXPECT_TRUE(faultsOf(seen).empty());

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
    const auto ofMap = [](Drawn drawn) {
        drawn.ground = "screen.map";
        return drawn;
    };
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
    toast.path = "root._popupContainer.toast";
    seen.drawn.push_back(toast);
    for (const std::string& fault : faultsOf(seen)) {
        EXPECT_FALSE(fault.starts_with("hidden")) << fault;
    }
}
