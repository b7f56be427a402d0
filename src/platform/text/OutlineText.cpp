/*
 * Lays out styled text with Pango, measures it and paints it through cairo. The constructor hands
 * the text and its spans to the layout once; later changes of size or width go through `layOut`,
 * which sets font and wrapping again and refreshes the cached text width. Drawing and ink
 * measuring share `lineStart`, so the bounds agree with the painted letters. `Layout` works in
 * coordinates that leave the gutter out, and `OutlineText` adds it.
 */
#include "platform/text/OutlineText.h"

#include "platform/display/Cairo.h"
#include "platform/text/FontFace.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// `shrinkToFit` stops at or below this size. Its last step may land just under: 4.1 becomes 3.895.
constexpr double SMALLEST_SIZE = 4;
/// Beyond these, the text engine's fixed-point numbers overflow.
constexpr double LARGEST_SIZE = 2000;
constexpr double LARGEST_WIDTH = 100000;
constexpr double SHRINK_FACTOR = 0.95;

/// Without hinting, a text's width is proportional to its size and the same on every machine.
PangoContext* createContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Pango copies the options, so they can be destroyed straight after.
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Pango rounds glyph positions by default, which would make widths grow in jumps despite the
    // metrics being unhinted.
    pango_context_set_round_glyph_positions(context, FALSE);
    // A fixed language keeps the locale of the machine from influencing the choice of fonts and
    // the shaping.
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

// Made at the first call, kept until the process ends and shared by the layouts. A Pango context
// must not be used from two threads at once, so neither may two layouts.
PangoContext* sharedContext() {
    static PangoContext* const context = createContext();
    return context;
}

// Spreads 0 to 255 over the full 16 bits that Pango expects: 0x80 becomes 0x8080 and 0xFF becomes
// 0xFFFF.
guint16 widened(unsigned channel) {
    return static_cast<guint16>(channel * 0x101);
}

void setSource(cairo_t* context, Color color, double alpha = 1) {
    cairo_set_source_rgba(context, redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0, alpha);
}

} // namespace

/// The text broken into lines. Lines are placed here and not by the text engine, whose spacing differs by face.
class OutlineText::Layout {
public:
    Layout() : _layout(pango_layout_new(sharedContext()), g_object_unref) {}

    // Spans count in bytes, as Pango's attributes do, so their offsets pass through unchanged. The
    // attributes survive later calls of `setFont`, and a bold span's weight overrides that of the
    // font set there.
    void setText(const StyledText& text, const TextFormat& format) {
        pango_layout_set_text(_layout.get(), text.text.data(), static_cast<int>(text.text.size()));
        PangoAttrList* attributes = pango_attr_list_new();
        if (format.underline) {
            // A new attribute covers the whole text until its indices are set, so the underline
            // needs no range.
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        }
        for (const StyledText::Span& span : text.spans) {
            addSpan(attributes, span, findFontFace(format.font));
        }
        pango_layout_set_attributes(_layout.get(), attributes);
        // The layout holds its own reference to the list.
        pango_attr_list_unref(attributes);
    }

    void setFont(const TextFormat& format) {
        const FontFace& face = findFontFace(format.font);
        PangoFontDescription* font = pango_font_description_new();
        // The name is borrowed, not copied: `face.family` has to stay valid for as long as `font`
        // is in use.
        pango_font_description_set_family_static(font, face.family);
        pango_font_description_set_weight(font, static_cast<PangoWeight>(face.weight(format.bold)));
        // An absolute size is in pixels, free of any screen resolution. Size 0 is raised to 1
        // here, which is why `OutlineText::lineCount` has to answer for unsized text itself.
        pango_font_description_set_absolute_size(font, std::clamp(format.size, 1.0, LARGEST_SIZE) * PANGO_SCALE);
        pango_layout_set_font_description(_layout.get(), font);
        pango_font_description_free(font);
    }

    void setWrapping(std::optional<double> width, bool mayBreakWords) {
        // Pango takes -1 as "do not wrap", so a given width must never turn negative. A box of
        // width 3 leaves -1 between its gutters, which the clamp raises to 1.
        const int units = width ? pango_units_from_double(std::clamp(*width, 1.0, LARGEST_WIDTH)) : -1;
        pango_layout_set_width(_layout.get(), units);
        // With `PANGO_WRAP_WORD` a word that is too long sticks out of its line and shows in
        // `lineWidth`. `shrinkToFit` relies on that to notice it.
        pango_layout_set_wrap(_layout.get(), mayBreakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    }

    int lineCount() const { return pango_layout_get_line_count(_layout.get()); }

    // Measures the logical extents, which count the advance of the letters and the spaces, not
    // just their ink.
    double lineWidth(int index) const {
        PangoRectangle extents;
        pango_layout_line_get_extents(line(index), nullptr, &extents);
        return pango_units_to_double(extents.width);
    }

    /// Where the ink of a line lies, from the start of its baseline.
    Rect inkOf(int index) const {
        PangoRectangle ink;
        pango_layout_line_get_extents(line(index), &ink, nullptr);
        return {pango_units_to_double(ink.x), pango_units_to_double(ink.y), pango_units_to_double(ink.width),
                pango_units_to_double(ink.height)};
    }

    double offsetInFirstLine(std::size_t byteIndex) const {
        int offset = 0;
        pango_layout_line_index_to_x(line(0), static_cast<int>(byteIndex), FALSE, &offset);
        return pango_units_to_double(offset);
    }

    /// Where a line starts on its baseline, in a box whose top left corner is the origin.
    Point lineStart(int index, const TextFormat& format, double boxWidth) const {
        const double baseline = findFontFace(format.font).baseline(format.size);
        return {alignedOffset(format.align, boxWidth - lineWidth(index)),
                std::round(baseline + index * format.size * FontFace::LINE_HEIGHT)};
    }

    /// Draws the lines in the context's colour, aligned in a box whose top left corner is the origin.
    void show(cairo_t* context, const TextFormat& format, double boxWidth) const {
        for (int index = 0; index < lineCount(); ++index) {
            const Point start = lineStart(index, format, boxWidth);
            cairo_move_to(context, start.x, start.y);
            // Pango draws from the current point, taken as the left end of the baseline. Spans
            // with a colour of their own override the context's.
            pango_cairo_show_layout_line(context, line(index));
        }
    }

    /// The letters' outlines as the context's path, where `show` would draw them.
    void addPath(cairo_t* context, const TextFormat& format, double boxWidth) const {
        for (int index = 0; index < lineCount(); ++index) {
            const Point start = lineStart(index, format, boxWidth);
            cairo_move_to(context, start.x, start.y);
            pango_cairo_layout_line_path(context, line(index));
        }
    }

    /// The ink of all the lines as `show` draws them; empty when no letter has any.
    Rect ink(const TextFormat& format, double boxWidth) const {
        std::optional<Rect> all;
        for (int index = 0; index < lineCount(); ++index) {
            const Rect inked = inkOf(index);
            // Blank lines are left out, so they cannot stretch the bounds.
            if (inked.width > 0 && inked.height > 0) {
                const Point start = lineStart(index, format, boxWidth);
                const Rect placed{start.x + inked.x, start.y + inked.y, inked.width, inked.height};
                all = all ? all->united(placed) : placed;
            }
        }
        return all.value_or(Rect{});
    }

private:
    PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(_layout.get(), index); }

    static void addSpan(PangoAttrList* attributes, const StyledText::Span& span, const FontFace& face) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            // The list takes ownership of the attribute, so nothing here frees it.
            pango_attr_list_insert(attributes, attribute);
        };
        if (span.bold) {
            add(pango_attr_weight_new(static_cast<PangoWeight>(face.boldWeight)));
        }
        if (const auto color = span.color) {
            add(pango_attr_foreground_new(widened(redOf(*color)), widened(greenOf(*color)), widened(blueOf(*color))));
        }
    }

    std::unique_ptr<PangoLayout, void (*)(gpointer)> _layout;
};

OutlineText OutlineText::plain(std::string_view text, TextFormat format) {
    return {StyledText::plain(text), std::move(format)};
}

OutlineText OutlineText::html(std::string_view html, TextFormat format) {
    return {StyledText::fromHtml(html), std::move(format)};
}

// The parameters have been moved from by the time the body runs, so it reads the members. Passing
// the size through `setFontSize` brings it into range and makes the first layout, without which
// `_textWidth` would stay 0.
OutlineText::OutlineText(StyledText text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _layout(std::make_unique<Layout>()) {
    _layout->setText(_text, _format);
    setFontSize(_format.size);
}

// Defaulted here, where `Layout` is complete, as its `unique_ptr` requires. A moved-from text has
// no layout left and may only be destroyed or assigned to.
OutlineText::OutlineText(OutlineText&&) noexcept = default;
OutlineText& OutlineText::operator=(OutlineText&&) noexcept = default;
OutlineText::~OutlineText() = default;

void OutlineText::setFontSize(double size) {
    // 3000 becomes 2000; -1 and NaN both become 0, since neither compares greater than 0.
    _format.size = size > 0 ? std::min(size, LARGEST_SIZE) : 0;
    layOut();
}

void OutlineText::wrapAt(double width) {
    _width = width;
    layOut();
}

// Has to run after each change of `_format.size` or `_width`, or the cached `_textWidth` goes
// stale. That is the widest line, each rounded up to a whole pixel, and 0 when there are no lines.
void OutlineText::layOut(bool mayBreakWords) {
    _layout->setFont(_format);
    _layout->setWrapping(_width ? std::optional(*_width - 2 * GUTTER) : std::nullopt, mayBreakWords);
    _textWidth = 0;
    for (int line = 0; line < lineCount(); ++line) {
        _textWidth = std::max(_textWidth, std::ceil(_layout->lineWidth(line)));
    }
}

bool OutlineText::fits(double maxTextWidth, double maxTextHeight) const {
    // A single line may lose the room above and below its letters, but not the letters' own.
    const double neededHeight = lineCount() == 1 ? _format.size : textHeight();
    // The measured width is whole, so the limits are rounded up too: text 100 wide fits a limit of
    // 99.5. An infinite limit stays infinite and always holds.
    return textWidth() <= std::ceil(maxTextWidth) && neededHeight <= std::ceil(maxTextHeight);
}

// Tries sizes 5% apart, such as 20, 19 and 18.05, laying the text out anew each time because
// smaller letters wrap differently. Words stay whole during the search, so one that is too wide
// counts as not fitting. The last `layOut` allows breaking again, for words still too wide at the
// smallest size. The size never grows back, so more room later calls for setting it anew.
void OutlineText::shrinkToFit(double maxTextWidth, double maxTextHeight) {
    layOut(false);
    while (_format.size > SMALLEST_SIZE && !fits(maxTextWidth, maxTextHeight)) {
        _format.size *= SHRINK_FACTOR;
        layOut(false);
    }
    layOut();
}

int OutlineText::lineCount() const {
    // Pango reports one line even for an empty text, and its font is never smaller than 1, so size
    // 0 is caught here. The text's height, width and drawing follow from this.
    return _format.size > 0 ? _layout->lineCount() : 0;
}

double OutlineText::textHeight() const {
    constexpr double ROUNDING_ERROR = 1e-6;
    // The small allowance keeps a product like 36.00000000000001 from costing an extra pixel. With
    // no lines, `ceil` gives negative zero, which `max` turns into plain 0.
    return std::max(0.0, std::ceil(lineCount() * _format.size * FontFace::LINE_HEIGHT - ROUNDING_ERROR));
}

double OutlineText::width() const {
    return _width.value_or(textWidth() + 2 * GUTTER);
}

double OutlineText::height() const {
    return textHeight() + 2 * GUTTER;
}

Rect OutlineText::inkBounds() const {
    if (lineCount() == 0) {
        return {};
    }
    const Rect ink = _layout->ink(_format, width() - 2 * GUTTER);
    return ink.isEmpty() ? ink : Rect{ink.x + GUTTER, ink.y + GUTTER, ink.width, ink.height};
}

// Gives one more value than there are characters: "aé" is asked for at bytes 0 and 1, and the
// line's width closes the list. Stepping by `g_utf8_next_char` needs valid UTF-8. The values are
// not rounded.
std::vector<double> OutlineText::characterEdges() const {
    const std::string& text = _text.text;
    std::vector<double> edges;
    for (const char* letter = text.c_str(); *letter != 0; letter = g_utf8_next_char(letter)) {
        edges.push_back(_layout->offsetInFirstLine(static_cast<std::size_t>(letter - text.c_str())));
    }
    edges.push_back(_layout->lineWidth(0));
    return edges;
}

void OutlineText::draw(Bitmap& bitmap, double x, double y) const {
    if (bitmap.isEmpty() || lineCount() == 0) {
        return;
    }
    // Only y is rounded: together with the whole baselines of `lineStart` it keeps the lines on
    // pixel rows, while x may have a fraction.
    const auto context = cairoContextOf(bitmap, Matrix::translation(x + GUTTER, std::round(y) + GUTTER));
    const double room = width() - 2 * GUTTER;
    if (_shadow) {
        const double angle = radians(_shadow->angle);
        // The group also saves the context's state, so popping it undoes the shift by the shadow's
        // distance.
        cairo_push_group(context.get());
        cairo_translate(context.get(), _shadow->distance * std::cos(angle), _shadow->distance * std::sin(angle));
        _layout->show(context.get(), _format, room);
        // Used as a mask, so that coloured words cast the same shadow as the rest.
        const CairoPtr<cairo_pattern_t> letters(cairo_pop_group(context.get()));
        setSource(context.get(), _shadow->color, _shadow->alpha);
        cairo_mask(context.get(), letters.get());
    }
    if (_outline) {
        _layout->addPath(context.get(), _format, room);
        setSource(context.get(), _outline->color);
        // A stroke is centred on its path, so half of it falls inside the letters. An outline of 2
        // is stroked 4 wide, and the letters painted afterwards cover the inner half.
        cairo_set_line_width(context.get(), 2 * _outline->width);
        cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context.get());
    }
    setSource(context.get(), _format.color);
    _layout->show(context.get(), _format, room);
    if (const Rect ink = inkBounds(); !ink.isEmpty()) {
        // `inkBounds` already contains the gutter, so only the box's position is added, with y
        // rounded as for drawing.
        bitmap.addCaption({text(), {ink.x + x, ink.y + std::round(y), ink.width, ink.height}, _format.size});
    }
}

Bitmap OutlineText::toBitmap() const {
    const auto side = [](double length) {
        // Clamped before the cast, since converting a double that `int` cannot hold is undefined.
        // An empty text still gets a bitmap one pixel or more on each side, and a box beyond
        // `MAX_SIDE` is cut off.
        return static_cast<int>(std::clamp<double>(std::ceil(length), 1, Bitmap::MAX_SIDE));
    };
    Bitmap bitmap(side(width()), side(height()));
    draw(bitmap);
    return bitmap;
}

} // namespace platform
