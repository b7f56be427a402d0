/*
 * Bakes small content trees in a temporary folder and reads the results back from the written
 * files and archives; the last two tests look at the real content instead. A test writes its
 * sources, bakes, and then checks the findings, the tally or single pixels. Content, cache and
 * output stay in place between the bakes of one test, so a second bake meets what the first one
 * left.
 */
#include "tools/bake/Baker.h"

#include "platform/data/Archive.h"
#include "platform/data/Strings.h"
#include "platform/display/Atf.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bake/Checks.h"
#include "tools/bake/Content.h"
#include "tools/bake/Element.h"
#include "tools/bake/Findings.h"
#include "tools/bake/Planner.h"
#include "tools/bake/Preview.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string svg(int width, int height, const std::string& body, const std::string& attributes = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "' " + attributes + ">\n" + body + "</svg>";
}

std::string filled(int width, int height, const std::string& color, const std::string& attributes = "") {
    return svg(width, height, "<rect width='100%' height='100%' fill='" + color + "'/>", attributes);
}

class BakerTest : public testing::Test {
protected:
    void write(const std::string& path, const std::string& text) { writeFile(root.path() / "content" / path, text); }

    Tally bake(const std::string& folder = "out") {
        // Findings of an earlier bake are dropped, so each bake is judged by its own.
        findings.emplace();
        // The cache is the same whatever the output folder, so a test can tell what was cooked
        // from what was merely written.
        return bakeContent({root.path() / "content", root.path() / folder, root.path() / "cache"}, *findings);
    }

    Archive archive(const std::string& path) const { return *Archive::read(root.path() / "out" / path); }
    std::string file(const std::string& path) const { return readFile(root.path() / "out" / path); }

    // Finds a picture's entry in its atlas description; its x and y say where the picture lies on
    // the sheet.
    Xml regionOf(const std::string& atlas, const std::string& name, const std::string& definition = "HD") const {
        const Xml description = archive("textures/" + definition + "/textures_xml.bin").xml(atlas + ".xml");
        return description.childWith("SubTexture", "name", name);
    }

    // Reads the HD popup sheet at a place counted from the picture's own corner. Coordinates
    // outside the picture reach the margin around it. The mask drops the alpha, so a pixel where
    // nothing was drawn compares equal to BLACK.
    Color colorIn(const std::string& name, int x, int y) const {
        const Bitmap sheet = decodeAtf(archive("textures/HD/atlas.bin").bytes("popup.atf")).value();
        const Xml region = regionOf("popup", name);
        return sheet.pixel(region.intAttribute("x") + x, region.intAttribute("y") + y) & WHITE;
    }

    test::TemporaryFolder root;
    std::optional<Findings> findings;
};

TEST_F(BakerTest, PicturesReachTheirFilesAtTheSizeOfEachDefinition) {
    // The picture lies two folders below popup and must still be found in the popup atlas under
    // its bare name.
    write("art/popup/deep/down/red.svg", filled(40, 20, "#F00", "data-pivot='-6 8'"));
    write("art/popup/blue.svg", filled(30, 30, "#00F"));
    // rat40 has to open the sheet described by rats2.xml, although rat39 comes just before it.
    write("art/rats/rat39.svg", filled(40, 40, "#888"));
    write("art/rats/rat40.svg", filled(40, 40, "#888"));
    write("art/maps/map1.svg", filled(16, 12, "#080"));
    write("art/images/bosses/zuvo.svg", filled(33, 21, "#080"));
    write("art/images/first.svg", filled(12, 10, "#0F0", "data-format='atf'"));
    bake();
    ASSERT_THAT(findings->errors(), IsEmpty());

    for (const Definition& definition : DEFINITIONS) {
        const Xml red = regionOf("popup", "red", std::string(definition.name));
        // Sizes and pivot grow together: at a scale of 2, red would be 80 by 40 with its pivotX at
        // -12.
        EXPECT_EQ(red.numberAttribute("width"), 40 * definition.scale);
        EXPECT_EQ(red.numberAttribute("height"), 20 * definition.scale);
        EXPECT_EQ(red.numberAttribute("pivotX"), -6 * definition.scale);
        const Xml rat = archive(definition.folder() + "rats.bin").xml("rats2.xml").child("SubTexture");
        EXPECT_EQ(rat.attribute("name"), "rat40");
        // The rat is drawn 40 high, so rats are expected at half their drawn size before the
        // definition's scale applies.
        EXPECT_EQ(rat.numberAttribute("height"), 20 * definition.scale);
        EXPECT_EQ(inspectAtf(asBytes(file(definition.folder() + "maps/map1.atf")))->width, 16 * definition.scale);
    }
    // Pictures under images are baked once and not for each definition, so this one keeps its
    // drawn width of 33.
    EXPECT_EQ(Bitmap::decode(asBytes(file("images/bosses/zuvo.png")))->width(), 33);
    // The last pixel of a picture of 12 by 10, which shows that the whole area is filled.
    EXPECT_EQ(decodeAtf(asBytes(file("images/first.atf")))->pixel(11, 9), premultiplied(0x00FF00, 1));
    EXPECT_EQ(colorIn("red", 39, 19), 0xFF0000U);
    EXPECT_EQ(colorIn("red", -1, -1), 0xFF0000U) << "the edge bleeds into the margin";
    // The blue picture is 30 by 30, so this is the first pixel beyond its corner.
    EXPECT_EQ(colorIn("blue", 30, 30), 0x0000FFU);
    EXPECT_TRUE(inspectAtf(archive("textures/HD/atlas.bin").bytes("shop.atf"))) << "an atlas without art still opens";
}

TEST_F(BakerTest, EachUseOfAPartTakesItsOwnVariables) {
    // The tile reaches its colour only through a gradient that names a variable. The gradient
    // therefore can't be resolved once for all uses: it has to be worked out again with the
    // variables in force at each use.
    write("art/parts/kit.svg", svg(1, 1, R"svg(
        <style>:root { --fur: #FF0000; } .pale { --fur: mix(#0000FF, #FFF, 20%); }</style>
        <linearGradient id="coat"><stop stop-color="var(--fur)"/></linearGradient>
        <rect id="tile" width="10" height="10" fill="url(#coat)"/>
        <clipPath id="left"><use href="#tile" x="25"/></clipPath>)svg"));
    // Four squares of 10 side by side: the colour from the root, one set on a group that also
    // names the part through a variable, one set by a class, and a fallback for a variable that
    // has no value.
    write("art/popup/row.svg", svg(40, 10, R"svg(
        <use href="#tile"/>
        <g style="--fur: #00FF00; --shape: tile"><use href="#var(--shape)" x="10"/></g>
        <use href="#tile" x="20" class="pale"/>
        <rect x="30" width="10" height="10" fill="var(--unset, #FFFFFF)" clip-path="url(#left)"/>)svg"));
    bake();
    ASSERT_THAT(findings->errors(), IsEmpty());
    EXPECT_EQ(colorIn("row", 5, 5), 0xFF0000U);
    EXPECT_EQ(colorIn("row", 15, 5), 0x00FF00U);
    // A fifth of the way from blue to white: red and green rise from 0 to 0.2 * 255 = 51, which is
    // 0x33, and blue stays at 0xFF.
    EXPECT_EQ(colorIn("row", 25, 5), 0x3333FFU);
    // The clip is the tile moved to x 25, so it covers 25 to 35. Of the square from 30 to 40,
    // pixel 32 is kept and pixel 38 is cut away.
    EXPECT_EQ(colorIn("row", 32, 5), WHITE);
    EXPECT_EQ(colorIn("row", 38, 5), BLACK);
}

TEST_F(BakerTest, AZoneThatNamesItsMarginAlsoBakesItsGroundAtHalfSizeWithoutItsLandmarks) {
    // Blue ground under two landmarks, one marked on a group and one on a single shape, since both
    // ways of marking must work.
    write("art/maps/map2.svg", svg(40, 20, R"svg(
        <rect width="40" height="20" fill="#0000FF"/>
        <g data-landmark=""><rect x="20" width="20" height="20" fill="#FF0000"/></g>
        <rect data-landmark="" width="10" height="10" fill="#00FF00"/>)svg",
                                   "data-margin='map2Margin'"));
    bake();
    ASSERT_THAT(findings->errors(), IsEmpty());
    for (const Definition& definition : DEFINITIONS) {
        const Bitmap zone = *decodeAtf(asBytes(file(definition.folder() + "maps/map2.atf")));
        const Bitmap margin = *decodeAtf(asBytes(file(definition.folder() + "maps/map2Margin.atf")));
        EXPECT_EQ(margin.width(), zone.width() / 2);
        EXPECT_EQ(margin.height(), zone.height() / 2);
        // Spots are shares of the width and height, so one pair fits each definition and the
        // half-sized margin alike. The point 0.75, 0.5 lies in the red right half; 0.1, 0.2 lies
        // in the green corner, which takes a quarter of the width and half of the height.
        const auto spot = [](const Bitmap& bitmap, double x, double y) {
            return bitmap.pixel(static_cast<int>(x * bitmap.width()), static_cast<int>(y * bitmap.height())) & WHITE;
        };
        EXPECT_EQ(spot(zone, 0.75, 0.5), 0xFF0000U) << "the zone keeps its landmarks";
        EXPECT_EQ(spot(zone, 0.1, 0.2), 0x00FF00U);
        EXPECT_EQ(spot(margin, 0.75, 0.5), 0x0000FFU) << "its margin keeps the ground alone";
        EXPECT_EQ(spot(margin, 0.1, 0.2), 0x0000FFU);
    }
}

TEST_F(BakerTest, FramesFollowTheirAnimations) {
    write("art/popup/dot.svg", svg(30, 10, R"(<rect width="10" height="10">
        <animate attributeName="fill" values="#F00; #00F" keyTimes="0; 0.5"/>
        <animateTransform type="translate" values="0 0; 20 0"/></rect>)",
                                   "data-frames='3'"));
    bake();
    // The three frames show the start, the middle and the end of the animation, so the square
    // stands at x 0, 10 and 20. The fill has turned blue by the middle and stays so.
    EXPECT_EQ(colorIn("dot00", 5, 5), 0xFF0000U);
    // In the middle frame the square covers 10 to 20 and has left this place empty.
    EXPECT_EQ(colorIn("dot01", 5, 5), BLACK);
    EXPECT_EQ(colorIn("dot01", 15, 5), 0x0000FFU);
    EXPECT_EQ(colorIn("dot02", 25, 5), 0x0000FFU);
}

TEST_F(BakerTest, OnlyWhatChangedIsMadeAgain) {
    // Both parts live in one file but only the first takes the colour, so a change of colour
    // alters the file for both users and the drawing for only one.
    const auto parts = [](const std::string& color) {
        return svg(1, 1, "<rect id='a' width='8' height='8' fill='" + color + "'/><circle id='b' r='4'/>");
    };
    write("art/parts/kit.svg", parts("#F00"));
    write("art/popup/one.svg", svg(8, 8, "<use href='#a'/>"));
    write("art/popup/two.svg", svg(8, 8, "<use href='#b'/>"));
    write("data/extra.xml", "<extra/>");
    bake();
    // Nothing has changed since the first bake, so no file may be touched.
    EXPECT_EQ(bake().written, 0);

    const Tally elsewhere = bake("other");
    // The new folder is empty, so each file has to be written there, even though nothing needs
    // cooking.
    EXPECT_EQ(elsewhere.written, elsewhere.files);
    EXPECT_EQ(elsewhere.cooked, 0) << "a second output folder shares the cache";

    // Three changes at once: a part that one.svg uses and two.svg does not, a source that goes
    // away, and an output file that is lost while its source stays the same.
    write("art/parts/kit.svg", parts("#0F0"));
    std::filesystem::remove(root.path() / "content/data/extra.xml");
    std::filesystem::remove(root.path() / "out/xml/UIBuilder.xml");
    const Tally changed = bake();
    EXPECT_EQ(changed.cooked, 3 * 3) << "one picture, its atlas and its archive, in each definition";
    // One atlas archive in each of the three definitions, and the lost UIBuilder.xml. The
    // descriptions are not written again, because the picture keeps its size and place.
    EXPECT_EQ(changed.written, 3 + 1);
    EXPECT_EQ(colorIn("one", 4, 4), 0x00FF00U);
    // An output whose source has gone must go too, or the game would still find it.
    EXPECT_FALSE(std::filesystem::exists(root.path() / "out/xml/extra.xml"));

    // Baking from nothing must give the same bytes as the step by step bakes above; otherwise the
    // cache would have kept something stale.
    std::filesystem::remove_all(root.path() / "cache");
    bake("cold");
    EXPECT_EQ(readFile(root.path() / "cold/textures/XHD/atlas.bin"), file("textures/XHD/atlas.bin"));
}

TEST_F(BakerTest, TextsAndLayoutsOfAllFeaturesAreMerged) {
    // Entries before the first section go to strings.xml, and those under tips go to
    // LoadingText.xml. The file ends without a line break, and the tip's text holds a colon of its
    // own, so only the first colon may separate the language from the text.
    write("text/a.txt", "# Note\nHELLO\n  all: <b>Hi</b> & bye\\n%d\\s\n  fr: Salut %d\n[tips]\nTIP\n  all: Run: now");
    write("text/b.txt", "[shop]\nBUY\n  en: Buy\n  fr: Acheter\n  es: Comprar\n  pt: Compra\n");
    write("layouts/a.xml", "<uiBuilders><uiBuilder name='a'>"
                           "<item type='TextField' size='9' width='9' height='9' color='#333333'/>"
                           "</uiBuilder></uiBuilders>");
    write("layouts/b.xml", "<uiBuilders><uiBuilder name='b'/></uiBuilders>");
    bake();
    EXPECT_THAT(findings->warnings(), IsEmpty());
    // Spanish has no text of its own here and takes the one for all. The escapes become a line
    // break and a closing space, which would be easy to lose if written plainly.
    EXPECT_EQ(archive("xml/es/i18n.bin").xml("strings.xml").child("string").text(), "<b>Hi</b> & bye\n%d ");
    // A language's own text wins over the one for all.
    EXPECT_EQ(archive("xml/fr/i18n.bin").xml("strings.xml").child("string").text(), "Salut %d");
    EXPECT_EQ(archive("xml/pt/i18n.bin").xml("shop.xml").childWith("string", "name", "BUY").text(), "Compra");
    EXPECT_EQ(Xml::parse(file("xml/LoadingText.xml"))->child("pt").child("string").text(), "Run: now");

    const Xml layouts = *Xml::parse(file("xml/UIBuilder.xml"));
    EXPECT_EQ(layouts.children("uiBuilder").size(), 2U);
    // The colour is written as a decimal number: 0x333333 is 51 * 65536 + 51 * 256 + 51 = 3355443.
    EXPECT_EQ(layouts.child("uiBuilder").child("item").attribute("color"), "3355443");
    // The source gives no scaleY, so the bake has to fill in the default.
    EXPECT_EQ(layouts.child("uiBuilder").child("item").attribute("scaleY"), "1");
}

// A source to write, and a piece of the finding that it must cause.
struct Case {
    std::string path;
    std::string source;
    std::string finding;
};

TEST_F(BakerTest, AFaultySourceIsNamedWithItsLineAndTheRestIsBaked) {
    const Case cases[] = {
        {"art/popup/a.svg", svg(8, 8, "\n<g></rect>"), "a.svg:3: "},
        {"art/popup/b.svg", svg(8, 8, "<use href='#nothing'/>"), "b.svg:2: there is no part \"#nothing\""},
        {"art/popup/c.svg", svg(8, 8, "<g id='x'><use href='#x'/></g>"), "c.svg:2: the part \"#x\" uses itself"},
        {"art/popup/d.svg", svg(8, 8, "<rect fill='var(--fur)'/>"), "d.svg:2: the variable --fur has no value"},
        {"art/popup/e.svg", svg(0, 8, ""), "e.svg:1: the width"},
        {"art/images/f.svg", svg(8, 8, "", "data-format='gif'"), "f.svg:1: data-format is png or atf"},
        {"art/rats/mouse.svg", svg(8, 8, ""), "mouse.svg:1: a rat is named"},
        {"text/a.txt", "KEY\n  de: Hallo", "a.txt:2: "},
        {"layouts/a.xml", "<l><uiBuilder name='a'>\n<item type='Movie'/></uiBuilder></l>", "a.xml:2: \"Movie\""},
        {"sound/a.score", "voice v sine\nplay v 0 C4\n  H4", "a.score:3: \"H4\" is not a note"},
        {"sound/b.score", "voice v sine\nplay v 0 C4 D4 E4 |", "b.score:2: this bar line comes after 3 beats"},
        {"skeletons/animGain.xml", "<skeleton>\n<slot image='lost'/></skeleton>", "animGain.xml:2: there is no pic"},
    };
    for (const Case& each : cases)
        write(each.path, each.source);
    // A good picture in the same atlas as the faulty ones shows that they don't hold it back.
    write("art/popup/sound.svg", filled(8, 8, "#F00"));
    bake();
    for (const Case& each : cases)
        EXPECT_THAT(findings->errors(), Contains(HasSubstr(each.finding)));
    EXPECT_EQ(colorIn("sound", 4, 4), 0xFF0000U);
}

TEST_F(BakerTest, FilesThatDisagreeAreWarnedOfWithoutStoppingTheBake) {
    // The other half of the pair for the first case. It stands outside the table because the
    // finding is expected for the picture in popup.
    write("art/cards/twin.svg", svg(8, 8, ""));
    const Case cases[] = {
        {"art/popup/twin.svg", svg(8, 8, ""), "\"twin\" is already at"},
        {"art/popop/typo.svg", svg(8, 8, ""), "popop: the game loads no atlas"},
        {"text/a.txt", "A\n  en: a", "A has no \"pt\" text"},
        {"text/b.txt", "B\n  all: %1$d %@\n  es: %d %@", "B has other placeholders in \"es\""},
        {"text/c.txt", "A\n  all: a", "c.txt:1: A is already at"},
        {"text/d.txt", "D\n  en: Two cards.\n  fr: Deux rats sur la carte.\n  es: Dos ratas.\n  pt: Dois ratos.",
         "D says \"cards\" in \"en\" where the game says \"rats\""},
        {"layouts/a.xml", "<l><uiBuilder name='a'><item type='Image' texture='no'/></uiBuilder></l>", "picture \"no\""},
        {"data/Cards.xml", "<cards><card id='7' e='-1'/></cards>", "there is no picture \"rat7\""},
        {"data/boss.xml", "<b><boss id='1'><card>7</card><card>8</card></boss></b>", "there is no card 8"},
        {"data/ftu.xml", "<f><params><card cid='9'/></params></f>", "there is no card 9"},
        {"data/fw-config.xml", "<fw><sound>a.mp3</sound></fw>", "nothing is baked into sounds/a.mp3"},
    };
    // The cases are baked together and some depend on each other: c.txt repeats the key of a.txt,
    // and boss.xml names card 7, which Cards.xml defines.
    for (const Case& each : cases)
        write(each.path, each.source);
    bake();
    EXPECT_THAT(findings->errors(), IsEmpty());
    for (const Case& each : cases)
        EXPECT_THAT(findings->warnings(), Contains(HasSubstr(each.finding)));
    // Card 7 is defined, so of the boss's two cards only 8 may be reported.
    EXPECT_THAT(findings->warnings(), testing::Not(Contains(HasSubstr("there is no card 7"))));
    // The French word also means a map, as it does in this text, so it must not be taken for a
    // card.
    EXPECT_THAT(findings->warnings(), testing::Not(Contains(HasSubstr("D says \"carte\""))));
    // Only the bosses have a source here; the archive must hold what exists and no empty entry for
    // the maps.
    EXPECT_THAT(archive("xml/maps_boss.bin").names(), ElementsAre("boss.xml"));
}

TEST_F(BakerTest, AFontsGlyphsStandOnItsBaselineAndLieWhereItsDescriptionSays) {
    // Three characters are enough: a plain capital, a space, and a capital whose accent rises
    // above the others. They are found below by their code points, 73, 32 and 201.
    write("fonts/body/Body.xml", "<font face='Arial' size='40' top='#00FF00'>I É</font>");
    bake();
    const Xml font = *Xml::parse(file("glyphes/body/Body.xml"));
    const Xml plain = font.child("chars").childWith("char", "id", "73");
    const Xml accented = font.child("chars").childWith("char", "id", "201");
    // The offset plus the height is the lower edge of the I, which has to rest on the baseline;
    // one pixel is allowed for rounding.
    EXPECT_NEAR(plain.intAttribute("yoffset") + plain.intAttribute("height"), font.child("common").intAttribute("base"),
                1);
    // The accent makes the glyph start clearly higher than the plain capital.
    EXPECT_LT(accented.intAttribute("yoffset"), plain.intAttribute("yoffset") - 4);
    // A space shows nothing but must still move the pen, or words would run together.
    EXPECT_GT(font.child("chars").childWith("char", "id", "32").intAttribute("xadvance"), 4);
    const Bitmap sheet = Bitmap::decode(asBytes(file("glyphes/body/Body.png"))).value();
    EXPECT_EQ(sheet.pixel(plain.intAttribute("x") + plain.intAttribute("width") / 2, plain.intAttribute("y") + 12),
              0xFF00FF00);
}

TEST_F(BakerTest, AContactSheetShowsEveryPictureOfAFolder) {
    write("art/popup/a.svg", filled(20, 20, "#F00"));
    write("art/popup/b.svg", filled(10, 10, "#00F"));
    const Path content = root.path() / "content";
    const Bitmap sheet = drawPreview({content, {content / "art/popup"}, 2}, findings.emplace());
    // The sheet is drawn at a scale of 2, so the picture of 20 becomes 40 by 40 and the one of 10
    // becomes 20 by 20. The exact counts also show that neither is cut off or covered.
    EXPECT_EQ(std::ranges::count(sheet.pixels(), 0xFFFF0000), 40 * 40);
    EXPECT_EQ(std::ranges::count(sheet.pixels(), 0xFF0000FF), 20 * 20);
}

TEST(ShippedContent, TheStartUpQueueHoldsItsThirtySevenItemsWithTheSocialOffersPictures) {
    const Element config = Element::load("content/data/fw-config.xml");
    std::map<std::string, std::string> items;
    for (const Element* queue : config.all("queue"))
        for (const Element* item : queue->all("item"))
            items.emplace(item->get("id"), std::string(trimmed(item->text())));
    // The size has to be checked before the lookups below, because looking up a missing id would
    // add it to the map.
    EXPECT_EQ(items.size(), 37u);
    for (const int offer : {1, 2, 3})
        EXPECT_EQ(items["push-fb-" + std::to_string(offer)], "images/pushFb" + std::to_string(offer) + ".png");
}

TEST(SlowShippedContent, PassesEveryCheck) {
    Findings findings;
    const Content content("content", findings);
    // Reading, planning and checking all report into the same findings. Warnings fail this test as
    // well, although a bake goes on in spite of them.
    checkContent(content, planFiles(content, {DEFINITIONS.begin(), DEFINITIONS.end()}, findings), findings);
    EXPECT_THAT(findings.errors(), IsEmpty());
    EXPECT_THAT(findings.warnings(), IsEmpty());
}

} // namespace
} // namespace bake
