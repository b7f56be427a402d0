/*
 * Turns an <svg> element into finished pictures, with its attributes checked and its drawing
 * composed into one SVG text, which is drawn to a bitmap only when a size is asked for. Loading
 * runs through the files in parallel, composing each file's frames and its margin picture if it
 * names one. Drawing goes through librsvg onto a cairo context that is scaled to the wanted size.
 */
#include "tools/bake/Picture.h"

#include "platform/data/Bytes.h"
#include "platform/display/Cairo.h"
#include "tools/bake/Findings.h"
#include "tools/bake/GObjectPtr.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/SvgComposer.h"
#include "tools/bake/SvgLibrary.h"
#include "tools/bake/Words.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// The longest side a source may declare, in its own units; the size of a drawn bitmap is not
// checked against it.
constexpr int MAX_SIDE = 4096;
constexpr int MAX_FRAMES = 100;

double readSide(const Element& svg, const std::string& side) {
    const double length = svg.number(side);
    if (length <= 0 || length > MAX_SIDE)
        svg.fail(fmt::format("the {} must be from 1 to {}", side, MAX_SIDE));
    return length;
}

std::optional<Point> readPivot(const Element& svg) {
    if (!svg.has("data-pivot"))
        return std::nullopt;
    const auto words = splitWords(svg.get("data-pivot"));
    // The numbers are dereferenced below without another test, which relies on fail() not
    // returning.
    if (words.size() != 2 || !parseNumber(words[0]) || !parseNumber(words[1]))
        svg.fail("data-pivot needs two numbers");
    return Point{*parseNumber(words[0]), *parseNumber(words[1])};
}

std::string readFormat(const Element& svg) {
    const std::string format = svg.has("data-format") ? svg.get("data-format") : "png";
    if (format != "png" && format != "atf")
        svg.fail("data-format is png or atf");
    return format;
}

/// What is left of a picture once every element marked `data-landmark` is taken out.
void removeLandmarks(Element& element) {
    // Marked children go first, with all that is inside them, so the walk below visits only what
    // stays. The element passed in is not tested itself.
    std::erase_if(element.children, [](const Element& child) { return child.has("data-landmark"); });
    for (Element& child : element.children)
        removeLandmarks(child);
}

/// The ground of a picture that names it with `data-margin`: the picture without its landmarks, at half its size,
/// for the land that carries it on beyond its edges.
Picture marginOf(const Element& svg, const SvgLibrary& parts) {
    // Works on a copy, because the caller still needs the landmarks for the picture proper.
    Element bare = svg;
    removeLandmarks(bare);
    // The root is a reference into this library, which therefore has to live until the picture is
    // composed.
    SvgLibrary own;
    const Element& root = own.add(std::move(bare));
    // Only the declared size is halved, so a picture 960 wide becomes 480, while the drawing is
    // the same and is fitted to that size when rendered. It is a single still at moment 0, with no
    // pivot and the default format.
    return {.name = root.get("data-margin"),
            .place = root.place(),
            .svg = composeSvg(root, own, parts, 0),
            .width = readSide(root, "width") / 2,
            .height = readSide(root, "height") / 2};
}

} // namespace

Size Picture::sizeAt(double scaleX, double scaleY) const {
    // Rounds to the nearest pixel but never to 0, so a tiny picture still gets a bitmap: 50.5
    // gives 51, and 0.3 gives 1.
    const auto pixels = [](double length) { return std::max(1, static_cast<int>(std::lround(length))); };
    return {pixels(width * scaleX), pixels(height * scaleY)};
}

Bitmap Picture::render(Size size) const {
    Bitmap bitmap(size.width, size.height);
    // The drawing is laid out in the picture's own units and the matrix stretches them to pixels,
    // each axis by itself: a width of 100 drawn at 50 pixels is scaled by 0.5.
    const auto context = cairoContextOf(bitmap, Matrix::scaling(size.width / width, size.height / height));
    const RsvgRectangle viewport{0, 0, width, height};
    g_autoptr(GError) error = nullptr;
    const GObjectPtr<RsvgHandle> drawing(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error));
    if (!drawing || !rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &error))
        throw SourceError(place, error->message);
    return bitmap;
}

std::vector<Picture> composePictures(const std::string& name, Element svg, const SvgLibrary& parts) {
    std::optional<Picture> margin;
    // This has to come before the element is moved into the library below.
    if (svg.has("data-margin"))
        margin = marginOf(svg, parts);
    SvgLibrary own;
    const Element& root = own.add(std::move(svg));
    const double frames = root.number("data-frames", 1);
    if (frames < 1 || frames > MAX_FRAMES)
        root.fail(fmt::format("data-frames must be from 1 to {}", MAX_FRAMES));
    std::vector<Picture> pictures;
    for (int frame = 0; frame < frames; ++frame) {
        // With data-frames the name gets a number of two digits, even for a single frame: "rat"
        // becomes "rat00", "rat01" and so on. The moment passed to composeSvg runs from 0 to 1
        // inclusive, so five frames fall at 0, 0.25, 0.5, 0.75 and 1; the max() keeps a single
        // frame from dividing by zero.
        pictures.push_back({.name = root.has("data-frames") ? fmt::format("{}{:02}", name, frame) : name,
                            .place = root.place(),
                            .svg = composeSvg(root, own, parts, frame / std::max(1.0, frames - 1)),
                            .width = readSide(root, "width"),
                            .height = readSide(root, "height"),
                            .pivot = readPivot(root),
                            .format = readFormat(root)});
    }
    if (margin)
        pictures.push_back(std::move(*margin));
    return pictures;
}

std::vector<Picture> loadPictures(const std::vector<Path>& files, const SvgLibrary& parts, Findings& findings) {
    // Each job writes to its own slot, which needs no lock and keeps the order of the files
    // whatever order the jobs end in. A file that fails leaves its slot empty.
    std::vector<std::vector<Picture>> byFile(files.size());
    forEachInParallel(files.size(), [&](std::size_t i) {
        findings.attempt([&] { byFile[i] = composePictures(files[i].stem(), Element::load(files[i]), parts); });
    });
    std::vector<Picture> pictures;
    for (auto& ofFile : byFile)
        std::ranges::move(ofFile, std::back_inserter(pictures));
    return pictures;
}

} // namespace bake
