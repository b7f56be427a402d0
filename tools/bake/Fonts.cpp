/*
 * Bakes a bitmap font, a picture of glyphs and an XML description of where they lie, from a <font>
 * element. readStyle checks the element and fontOf wraps the result in two recipes. Each recipe
 * builds its own Typesetter, which measures the glyphs with Pango, packs their rectangles and then
 * either draws them or describes them. Both outputs fit together because they derive the same
 * packing from the same style.
 */
#include "tools/bake/Fonts.h"

#include "platform/data/Xml.h"
#include "platform/display/Cairo.h"
#include "platform/text/FontFace.h"
#include "tools/bake/GObjectPtr.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Words.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace bake {

namespace {

constexpr int MARGIN = 2;
// Kerning tries every pair of glyphs, so it is kept to codes up to this one.
constexpr gunichar LAST_KERNED = 0x7F;

struct Style {
    FontFace face;
    double size;
    Color top;
    Color bottom;
    Color ink;
    double outline;
    double shadow;
    std::string characters;
};

// Measures are in pixels. The size includes the room for outline and shadow, while the advance is
// the bare one from Pango, unrounded.
struct Glyph {
    gunichar code;
    std::string text;
    Size size;
    Point offset; // from the pen on the baseline to the corner of the picture
    double advance;
};

// The fallback serves a missing attribute; a colour that is written but cannot be parsed fails.
Color readColor(const Element& source, std::string_view attribute, Color fallback) {
    const auto color = source.has(attribute) ? parseColor(source.get(attribute)) : fallback;
    if (!color)
        source.fail("\"" + std::string(attribute) + "\" must be a colour, as #RRGGBB");
    return *color;
}

Style readStyle(const Element& source) {
    if (!isKnownFont(source.require("face")))
        source.fail("there is no face \"" + source.get("face") + "\"");
    if (!isValidUtf8(source.text()))
        source.fail("the characters are not UTF-8");
    // Read ahead of the rest because it is also the fallback for the bottom, so a font with just a
    // top colour is filled evenly.
    const Color top = readColor(source, "top", WHITE);
    return {.face = findFontFace(source.get("face")),
            .size = source.number("size"),
            .top = top,
            .bottom = readColor(source, "bottom", top),
            .ink = readColor(source, "ink", BLACK),
            .outline = source.number("outline", 0),
            .shadow = source.number("shadow", 0),
            .characters = " " + join(splitWords(source.text()), "")};
}

void addColorStop(cairo_pattern_t* gradient, double offset, Color color) {
    cairo_pattern_add_color_stop_rgb(gradient, offset, redOf(color) / 255.0, greenOf(color) / 255.0,
                                     blueOf(color) / 255.0);
}

// Glyph i and packing spot i belong together, so _glyphs must not be reordered after the
// constructor. All measuring and drawing shares one layout whose text is replaced each time, even
// in const methods, so one Typesetter must not be used by two threads at once.
class Typesetter {
public:
    explicit Typesetter(Style style) : _style(std::move(style)) {
        const GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        disableHinting(context.get());
        g_autoptr(PangoFontDescription) font = pango_font_description_new();
        pango_font_description_set_family(font, _style.face.family);
        pango_font_description_set_weight(font, static_cast<PangoWeight>(_style.face.regularWeight));
        // An absolute size is in pixels, times PANGO_SCALE, and so does not depend on a screen
        // resolution.
        pango_font_description_set_absolute_size(font, _style.size * PANGO_SCALE);
        _layout.reset(pango_layout_new(context.get()));
        pango_layout_set_font_description(_layout.get(), font);

        std::vector<Size> sizes;
        // Takes one character from the front each turn and then cuts off as many bytes as it had:
        // one for a space, two for "é". This relies on the UTF-8 check in readStyle.
        for (std::string_view rest = _style.characters; !rest.empty(); rest.remove_prefix(_glyphs.back().text.size()))
            sizes.push_back(_glyphs.emplace_back(measure(std::string(utf8Prefix(rest, 1)))).size);
        _packing = packRectangles(sizes, MARGIN).value();
    }

    Bitmap picture() const {
        Bitmap sheet(_packing.sheet.width, _packing.sheet.height);
        for (std::size_t i = 0; i < _glyphs.size(); ++i) {
            // Moves the pen so that the glyph's corner lands on its spot: with the spot at (10,
            // 40) and an offset of (-3, -20) the pen stands at (13, 60).
            const Point pen = Point{1.0 * _packing.spots[i].x, 1.0 * _packing.spots[i].y} - _glyphs[i].offset;
            draw(cairoContextOf(sheet, Matrix::translation(pen.x, pen.y)).get(), _glyphs[i].text);
        }
        return sheet;
    }

    Xml description(const std::string& name) const {
        const double base = std::round(_style.face.baseline(_style.size));
        Xml font = Xml::element("font");
        font.appendChild("info").setAttribute("face", name).setAttribute("size", _style.size);
        font.appendChild("common")
            .setAttribute("lineHeight", std::round(_style.size * FontFace::LINE_HEIGHT))
            .setAttribute("base", base);
        font.appendChild("pages").appendChild("page").setAttribute("id", 0.0).setAttribute("file", name + ".png");
        Xml chars = font.appendChild("chars");
        for (std::size_t i = 0; i < _glyphs.size(); ++i) {
            const Glyph& glyph = _glyphs[i];
            Xml entry = chars.appendChild("char").setAttribute("id", glyph.code);
            entry.setAttribute("x", _packing.spots[i].x).setAttribute("y", _packing.spots[i].y);
            entry.setAttribute("width", glyph.size.width).setAttribute("height", glyph.size.height);
            // Offsets are measured from the baseline, but yoffset counts from the top of the line.
            // With a base of 30, a glyph starting 22 above the baseline gets 8.
            entry.setAttribute("xoffset", glyph.offset.x).setAttribute("yoffset", base + glyph.offset.y);
            // The outline widens the step to the next glyph: an advance of 11.4 with an outline of
            // 2 rounds to 13.
            entry.setAttribute("xadvance", std::round(glyph.advance + _style.outline));
        }
        describeKerning(font.appendChild("kernings"));
        return font;
    }

private:
    // Glyphs are shown at every size but the one they are drawn at.
    static void disableHinting(PangoContext* context) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // Keeps the fractions of the advances, which describeKerning needs to round a difference
        // just once.
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    // The line belongs to the layout and is valid only until the next call, so callers use it at
    // once.
    PangoLayoutLine* lineOf(const std::string& text) const {
        pango_layout_set_text(_layout.get(), text.c_str(), -1);
        return pango_layout_get_line_readonly(_layout.get(), 0);
    }

    Glyph measure(const std::string& text) const {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(lineOf(text), &ink, &logical);
        // Rounds the ink box outwards to whole pixels, so no edge is cut off.
        pango_extents_to_pixels(&ink, nullptr);
        // The border is the outline rounded up plus one spare pixel. For ink of 10 by 14, an
        // outline of 1.5 and a shadow of 2, the border is 3 and the picture 16 by 22.
        const int border = static_cast<int>(std::ceil(_style.outline)) + 1;
        const int below = static_cast<int>(std::ceil(_style.shadow));
        // A glyph without ink, such as the space, takes no room in the sheet but keeps its
        // advance.
        const bool blank = ink.width == 0;
        return {.code = g_utf8_get_char(text.c_str()),
                .text = text,
                .size = blank ? Size{} : Size{ink.width + 2 * border, ink.height + 2 * border + below},
                .offset = {1.0 * ink.x - border, 1.0 * ink.y - border},
                .advance = pango_units_to_double(logical.width)};
    }

    void trace(cairo_t* context, const std::string& text, double y) const {
        cairo_move_to(context, 0, y);
        pango_cairo_layout_line_path(context, lineOf(text));
    }

    void draw(cairo_t* context, const std::string& text) const {
        if (_style.outline > 0) {
            cairo_set_source_rgb(context, redOf(_style.ink) / 255.0, greenOf(_style.ink) / 255.0,
                                 blueOf(_style.ink) / 255.0);
            cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
            // A stroke is centred on the path, so half of it falls inside the letter and is
            // covered by the fill below. Doubling the width leaves the full outline visible, which
            // is why the stroke must come first.
            cairo_set_line_width(context, 2 * _style.outline);
            // The shadow is the same outline traced lower; both paths gather in one stroke.
            trace(context, text, _style.shadow);
            trace(context, text, 0);
            cairo_stroke(context);
        }
        // The gradient runs from the top of the capitals down to the baseline at 0. Parts beyond
        // either end keep the nearest colour, as Cairo pads gradients by default.
        const double capTop = -_style.size * _style.face.capHeight;
        const CairoPtr<cairo_pattern_t> gradient(cairo_pattern_create_linear(0, capTop, 0, 0));
        addColorStop(gradient.get(), 0, _style.top);
        addColorStop(gradient.get(), 1, _style.bottom);
        cairo_set_source(context, gradient.get());
        // Traced again because cairo_stroke has cleared the path.
        trace(context, text, 0);
        cairo_fill(context);
    }

    void describeKerning(Xml kernings) const {
        for (const Glyph& first : _glyphs) {
            for (const Glyph& second : _glyphs) {
                // A ligature is no kerning, and only an f begins one.
                if (first.code > LAST_KERNED || second.code > LAST_KERNED || first.code == 'f')
                    continue;
                // The kerning is what the pair's width differs by from both advances. With 10.6
                // and 9.8 alone but 19.2 together, it is -1.2, written as -1; pairs that round to
                // 0 are left out.
                const double together = measure(first.text + second.text).advance;
                if (const double amount = std::round(together - first.advance - second.advance); amount != 0) {
                    Xml pair = kernings.appendChild("kerning").setAttribute("first", first.code);
                    pair.setAttribute("second", second.code).setAttribute("amount", amount);
                }
            }
        }
    }

    Style _style;
    GObjectPtr<PangoLayout> _layout;
    std::vector<Glyph> _glyphs;
    Packing _packing;
};

} // namespace

FontRecipes fontOf(const Element& source, const std::string& name) {
    const Style style = readStyle(source);
    // Gathers what the result depends on, so a change to the name, the face's metrics or the
    // source element changes both recipe names.
    const std::string identity = fmt::format("{} {} {} {} {}", name, style.face.family, style.face.regularWeight,
                                             style.face.baseline(style.size), source.toXml());
    // The style is captured by value, so the recipe does not need the source element to live on.
    const auto draw = [style](const auto&) { return Typesetter(style).picture().encodePng(); };
    const auto describe = [style, name](const auto&) {
        return toBytes(Typesetter(style).description(name).toString());
    };
    return {makeRecipe("font picture " + identity, {}, draw), makeRecipe("font description " + identity, {}, describe)};
}

} // namespace bake
