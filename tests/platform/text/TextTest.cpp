/*
 * Measures text by its results: parsed strings and spans, the pixels that were drawn, and the
 * bounds of fields and glyphs. Outline text is rendered to a bitmap and searched for solid pixels
 * of a colour, which tells where the letters really lie. Bitmap text uses a tiny font with round
 * numbers, so every expected rectangle can be worked out by hand.
 */
#include "platform/data/Xml.h"
#include "platform/display/Painter.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/OutlineText.h"
#include "platform/text/TextField.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

/// The rectangle around the solid pixels that have this colour.
Rect inkOf(const Bitmap& bitmap, Color color) {
    std::optional<Rect> ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.pixel(x, y) == premultiplied(color, 1)) {
                const Rect pixel{double(x), double(y), 1, 1};
                ink = pixel.united(ink.value_or(pixel));
            }
        }
    }
    return ink.value_or(Rect{});
}

/// Every letter is 8 by 10 and advances by 10.
Ref<BitmapFont> blockFont() {
    return make<BitmapFont>(Texture::fromBitmap(Bitmap(32, 16, WHITE)), *Xml::parse(R"(
        <font><info size="10"/><common lineHeight="12"/>
          <chars><char id="32" xadvance="10"/>
            <char id="97" x="0" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/>
            <char id="233" x="8" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/>
            <char id="63" x="16" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/></chars>
          <kernings><kerning first="97" second="233" amount="-2"/></kernings></font>)"));
}

} // namespace

// Entities are decoded once, so "&amp;amp;" becomes "&amp;". What is no complete, known markup
// stays as text, closing tags without an opening one vanish, and the code 0, a lone surrogate and
// an invalid byte each become U+FFFD.
TEST(StyledText, ReadsTheMarkupItKnowsAndDropsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c\r\nd", "a\nb\nc\nd"},
        {"&lt;b&gt; &amp;amp; &#233;&#xE9;&nbsp;", "<b> &amp; éé\u00A0"},
        {"<img src='file:///etc/passwd'><a href=\"x\">link</a>", "link"},
        {"1 < 2 & 3 > 2 &bogus; <b", "1 < 2 & 3 > 2 &bogus; <b"},
        {"</b></font>&#0;&#xD800;\xFF", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(StyledText::fromHtml(html).text, text) << html;
    }
    using Span = StyledText::Span;
    // Spans count bytes and exclude their end: "é" takes two bytes, hence 1 to 3, and "c" follows
    // as 3 to 4. The font tag with only a size changes nothing.
    EXPECT_THAT(StyledText::fromHtml("a<font color='#FF0000'>é<b><font size='3'>c</font></b></font>d").spans,
                ElementsAre(Span{1, 3, false, 0xFF0000}, Span{3, 4, true, 0xFF0000}));
}

TEST(OutlineText, CentresCapitalsInTheLineAndKeepsAccentsInsideInEveryFace) {
    for (const char* font : {"VezeduRavur", "Feast", "Arial", "Arialbold"}) {
        const Bitmap capitals = OutlineText::plain("HE", {font, 60, WHITE}).toBitmap();
        // At size 60 a line is 76 high, so capitals in its middle have their centre near 38.
        EXPECT_EQ(capitals.height(), 76) << font;
        EXPECT_NEAR(inkOf(capitals, WHITE).center().y, 38, 1.5) << font;
        const Rect ink = inkOf(OutlineText::plain("ÉÃÇgj", {font, 60, WHITE}).toBitmap(), WHITE);
        EXPECT_GT(ink.y, 0) << font;
        EXPECT_LT(ink.bottom(), 76) << font;
    }
}

TEST(OutlineText, WrapsAlignsAndColours) {
    auto text = OutlineText::html("Rats of the sewer <font color=\"#FF0000\">I</font>",
                                  {"Arial", 40, WHITE, true, HAlign::Right});
    const double oneLine = text.textWidth();
    // Five less than the whole line forces a break, and the last word, the red "I", moves to the
    // second line.
    text.wrapAt(oneLine - 5);
    EXPECT_EQ(text.lineCount(), 2);

    const Bitmap bitmap = text.toBitmap();
    EXPECT_EQ(bitmap.width(), oneLine - 5);
    ASSERT_EQ(bitmap.captions().size(), 1U);
    const Caption& caption = bitmap.captions().front();
    // The caption joins the wrapped lines with a space, as in the source text.
    EXPECT_EQ(caption.text, "Rats of the sewer I");
    EXPECT_EQ(caption.size, 40);
    const Rect red = inkOf(bitmap, 0xFF0000);
    // The caption tells where the letters' ink lies, within the rounding of their outlines.
    const Rect white = inkOf(bitmap, WHITE);
    // An intersection equal to the ink itself means that the ink lies wholly inside the caption's
    // bounds.
    EXPECT_EQ(caption.bounds.inflated(1).intersection(white.united(red)), white.united(red));
    EXPECT_NEAR(caption.bounds.x, white.x, 2);
    EXPECT_NEAR(caption.bounds.bottom(), red.bottom(), 2);
    // The red letter starts below 48 and ends near the right edge, which shows both the second
    // line and the right alignment.
    EXPECT_GT(red.y, 48);
    EXPECT_NEAR(red.right(), bitmap.width(), 8);

    text.setFontSize(-2);
    EXPECT_EQ(text.textWidth() + text.textHeight(), 0);
}

TEST(TextField, SizesItsBoxOrItsText) {
    const auto field = make<TextField>(100, 30, "Améliorations supplémentaires", "VezeduRavur", 24);
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 100, 30}));
    // The text needs more than twice the box's 30, yet the box keeps its size until a scaling or
    // sizing mode is set.
    EXPECT_GT(field->textBounds().height, 60);

    field->setAutoScale(true);
    EXPECT_EQ(field->textBounds().intersection(field->bounds()), field->textBounds());

    field->setAutoScale(false);
    field->setAutoSize(TextAutoSize::BothDirections);
    const Rect natural = field->bounds();
    EXPECT_EQ(natural, field->textBounds());
    EXPECT_EQ(natural.height, 29);

    // A box cut to the text must not wrap it.
    field->setAutoSize(TextAutoSize::Vertical);
    // Setting the width must change the box and not stretch the field, so `scaleX` stays 1.
    field->setWidth(natural.width);
    EXPECT_EQ(field->bounds(), natural);
    EXPECT_EQ(field->scaleX(), 1);
}

// In "aé" the second letter starts at 10 - 2 + 1 = 9, so the ink runs from 1 to 17. Size 20
// doubles everything: "aa" is 40 wide, starts at 60 and has its ink at 62. "aaa aa\na" makes three
// centred lines, 36 high in 40, so the ink starts at 2 + 1 = 3. With the last flag off, "aaaa"
// runs past its 20 wide box, and "€", which the font lacks, still yields one glyph.
TEST(BitmapFont, ArrangesGlyphsInTheBox) {
    const struct {
        BitmapText text;
        Rect glyphs;
    } cases[] = {
        {{100, 40, "aé", 0, WHITE, HAlign::Left, VAlign::Top}, {1, 1, 16, 10}},
        {{100, 40, "aa", 20, WHITE, HAlign::Right, VAlign::Bottom}, {62, 18, 36, 20}},
        {{40, 40, "aaa aa\na"}, {6, 3, 28, 34}},
        {{20, 12, "aaaa", 0, WHITE, HAlign::Left, VAlign::Top, false}, {1, 1, 38, 10}},
        {{20, 12, "€", 0, WHITE, HAlign::Left, VAlign::Top}, {1, 1, 8, 10}},
    };
    for (const auto& [text, glyphs] : cases) {
        EXPECT_EQ(blockFont()->createText(text)->bounds(), glyphs) << text.text;
    }

    const auto batch = make<QuadBatch>();
    blockFont()->fillQuadBatch(*batch, {20, 12, "aaaa", 0, 0xFF0000}, 500, 0);
    // With the flag left at its default the four letters, 40 wide at full size, have to fit the
    // box of 20, moved to x = 500.
    EXPECT_EQ(batch->bounds().intersection({500, 0, 20, 12}), batch->bounds());
    EXPECT_EQ(batch->tiles().at(3)[Corner::TopLeft].color, 0xFF0000u);
    EXPECT_EQ(captionsOf(*batch).at(0).text, "aaaa");
}
