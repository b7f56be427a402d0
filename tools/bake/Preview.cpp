#include "tools/bake/Preview.h"

#include "tools/bake/Findings.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Picture.h"
#include "tools/bake/SvgLibrary.h"
#include "tools/bake/Words.h"

#include <algorithm>
#include <cstring>

namespace bake {

namespace {

constexpr int SHEET_WIDTH = 1900;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 18;
constexpr int LETTER_WIDTH = 7;

struct Cell {
    int x = 0;
    int y = 0;
    Size size;
};

// "rat2" comes before "rat10".
std::vector<Path> listSources(const std::vector<Path>& sources) {
    std::vector<Path> files;
    for (const Path& source : sources) {
        auto found = std::filesystem::is_directory(source) ? listFiles(source, ".svg") : std::vector{source};
        std::ranges::sort(found, [](const Path& a, const Path& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

Size labelSize(const Picture& picture) {
    return {LETTER_WIDTH * static_cast<int>(picture.name.size() + 1), LABEL_HEIGHT};
}

Bitmap drawLabel(const Picture& picture) {
    const Size size = labelSize(picture);
    const Element text{.name = "text",
                       .attributes = {{"y", "13"}, {"font-family", "Open Sans"}, {"font-size", "12"}, {"fill", "#FFF"}},
                       .children = {{.name = {}, .run = picture.name}}};
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">" + text.toXml() + "</svg>";
    return Picture{{}, picture.place, svg, 1.0 * size.width, 1.0 * size.height}.render(size);
}

// Fills rows from left to right, and gives the size of the sheet.
Size arrange(const std::vector<Picture>& pictures, double zoom, std::vector<Cell>& cells) {
    Size sheet{GAP, GAP};
    int x = GAP;
    int y = GAP;
    for (const Picture& picture : pictures) {
        const Size size = picture.sizeAt(zoom, zoom);
        const int width = std::max(size.width, labelSize(picture).width) + GAP;
        if (x > GAP && x + width > SHEET_WIDTH) {
            x = GAP;
            y = sheet.height;
        }
        cells.push_back({x, y, size});
        x += width;
        sheet = {std::max(sheet.width, x), std::max(sheet.height, y + size.height + LABEL_HEIGHT + GAP)};
    }
    return sheet;
}

} // namespace

Bitmap drawPreview(const PreviewOptions& options, Findings& findings) {
    SvgLibrary parts;
    parts.addFolder(options.content / "art/parts", findings);
    const auto pictures = loadPictures(listSources(options.sources), parts, findings);

    std::vector<Cell> cells;
    const Size size = arrange(pictures, options.zoom, cells);
    if (size.width > Bitmap::MAX_SIDE || size.height > Bitmap::MAX_SIDE)
        throw std::runtime_error("the sheet would be too large: show fewer pictures, or lower the zoom");
    std::vector<Bitmap> drawn(pictures.size());
    forEachInParallel(pictures.size(),
                      [&](std::size_t i) { findings.attempt([&] { drawn[i] = pictures[i].render(cells[i].size); }); });

    Bitmap sheet(size.width, size.height, options.ground);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        sheet.draw(drawn[i], Matrix::translation(cells[i].x, cells[i].y));
        sheet.draw(drawLabel(pictures[i]), Matrix::translation(cells[i].x, cells[i].y + cells[i].size.height));
    }
    return sheet;
}

} // namespace bake
