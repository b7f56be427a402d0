/*
 * Draws the sources to bitmaps, lays them out in rows and paints them with their labels on one
 * sheet. SVG files are drawn as pictures, while a skeleton is played on a stage and shown as a
 * series of stills. The layout needs the finished bitmaps, since it takes their sizes from them. A
 * picture that fails is noted in the findings, and the rest of the sheet is still drawn.
 */
#include "tools/bake/Preview.h"

#include "tools/bake/Findings.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/SvgLibrary.h"
#include "tools/bake/Words.h"
#include "tools/bake/animation/Storyboard.h"

#include <algorithm>
#include <cstring>

namespace bake {

namespace {

constexpr int SHEET_WIDTH = 1900;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 18;
constexpr int LETTER_WIDTH = 7;
constexpr std::size_t FRAMES_BETWEEN_STILLS = 6;
constexpr Size STAGE{960, 640};

// The corner is unknown until arrange() fills it in.
struct Exhibit {
    std::string label;
    Bitmap bitmap;
    Point corner = {};
};

// "rat2" comes before "rat10".
std::vector<Path> filesOf(const Path& source) {
    // A folder gives only its SVG files, so a skeleton has to be named itself.
    auto files = std::filesystem::is_directory(source) ? listFiles(source, ".svg") : std::vector{source};
    std::ranges::sort(files, [](const Path& a, const Path& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return files;
}

std::vector<Exhibit> drawPictures(const std::vector<Picture>& pictures, double zoom, Findings& findings) {
    // One slot for each picture, whether its drawing succeeds or not, so that positions stay the
    // same as in the input. drawStills() relies on this when it looks up artwork by a cel's
    // picture index.
    std::vector<Exhibit> exhibits(pictures.size());
    forEachInParallel(pictures.size(), [&](std::size_t i) {
        findings.attempt([&] { exhibits[i] = {pictures[i].name, pictures[i].render(pictures[i].sizeAt(zoom, zoom))}; });
    });
    return exhibits;
}

std::vector<Exhibit> drawStills(const Storyboard& storyboard, double zoom, Findings& findings) {
    // Drawn at full size, because the camera applies the zoom; zooming here too would count it
    // twice.
    const auto artwork = drawPictures(storyboard.pictures, 1, findings);
    // Puts the origin of the skeleton in the middle of the stage and then zooms: at a zoom of 0.5
    // it lands on (240, 160) of a still of 480 by 320.
    const Matrix camera = Matrix::translation(STAGE.width / 2, STAGE.height / 2).then(Matrix::scaling(zoom, zoom));
    std::vector<Exhibit> stills;
    // A clip of 20 frames gives stills of frames 0, 6, 12 and 18.
    for (std::size_t frame = 0; frame < storyboard.frames.size(); frame += FRAMES_BETWEEN_STILLS) {
        Bitmap still(truncateToInt(STAGE.width * zoom), truncateToInt(STAGE.height * zoom), BLACK, 0.3);
        for (const Storyboard::Cel& cel : storyboard.frames[frame])
            still.draw(artwork[cel.picture].bitmap, cel.matrix.then(camera), cel.alpha);
        stills.push_back({formatNumber(static_cast<double>(frame) / Storyboard::FRAME_RATE) + " s", std::move(still)});
    }
    return stills;
}

std::vector<Exhibit> drawSources(const PreviewOptions& options, Findings& findings) {
    SvgLibrary parts;
    parts.addFolder(options.content / "art/parts", findings);
    std::vector<Path> files;
    std::vector<Path> skeletons;
    // The extension .xml marks a skeleton; everything else is taken for SVG.
    for (const Path& source : options.sources)
        std::ranges::copy(filesOf(source), std::back_inserter(source.extension() == ".xml" ? skeletons : files));

    auto exhibits = drawPictures(loadPictures(files, parts, findings), options.zoom, findings);
    for (const Path& file : skeletons) {
        // A skeleton's pictures come from the folder of art/ that bears its file name.
        const auto atlas = loadPictures(listFiles(options.content / "art" / file.stem(), ".svg"), parts, findings);
        const Storyboard storyboard(Element::load(file), file.stem(), atlas);
        std::ranges::move(drawStills(storyboard, options.zoom, findings), std::back_inserter(exhibits));
    }
    return exhibits;
}

Size labelSize(const std::string& label) {
    // An estimate from the number of characters, not a measurement: "rat2" gets 7 * 5 = 35 pixels.
    return {LETTER_WIDTH * static_cast<int>(label.size() + 1), LABEL_HEIGHT};
}

Bitmap drawLabel(const std::string& label) {
    const Size size = labelSize(label);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg">)"
                            R"(<text y="13" font-family="Open Sans" font-size="12" fill="#FFF">)" +
                            Element{.run = label}.toXml() + "</text></svg>";
    // Declared and rendered at the same size, so the text is not scaled. The label also serves as
    // the place named in an error.
    return Picture{label, {label}, svg, 1.0 * size.width, 1.0 * size.height}.render(size);
}

// Fills rows from left to right, and gives the size of the sheet.
Size arrange(std::vector<Exhibit>& exhibits) {
    Size sheet{GAP, GAP};
    int x = GAP;
    int y = GAP;
    for (Exhibit& exhibit : exhibits) {
        const int width = std::max(exhibit.bitmap.width(), labelSize(exhibit.label).width) + GAP;
        // The first test lets an exhibit wider than the sheet stand alone in a row; without it,
        // one at the start would first skip to a new row for nothing.
        if (x > GAP && x + width > SHEET_WIDTH) {
            x = GAP;
            // The sheet's height so far is the bottom of the tallest exhibit, with its label and a
            // gap, so the new row starts there. After a first row with one bitmap 50 high, that is
            // 10 + 50 + 18 + 10 = 88.
            y = sheet.height;
        }
        exhibit.corner = {1.0 * x, 1.0 * y};
        x += width;
        sheet = {std::max(sheet.width, x), std::max(sheet.height, y + exhibit.bitmap.height() + LABEL_HEIGHT + GAP)};
    }
    // Checked before the caller creates a bitmap of this size.
    if (sheet.width > Bitmap::MAX_SIDE || sheet.height > Bitmap::MAX_SIDE)
        throw std::runtime_error("the sheet would be too large: show fewer pictures, or lower the zoom");
    return sheet;
}

} // namespace

Bitmap drawPreview(const PreviewOptions& options, Findings& findings) {
    std::vector<Exhibit> exhibits = drawSources(options, findings);
    const Size size = arrange(exhibits);
    Bitmap sheet(size.width, size.height, options.ground);
    for (const auto& [label, bitmap, corner] : exhibits) {
        sheet.draw(bitmap, Matrix::translation(corner.x, corner.y));
        sheet.draw(drawLabel(label), Matrix::translation(corner.x, corner.y + bitmap.height()));
    }
    return sheet;
}

} // namespace bake
