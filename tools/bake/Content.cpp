/*
 * Reads the content folder into one Content value and carries on past files that fail. The SVG
 * parts are loaded first because reading the pictures takes them. Pictures are then shelved as
 * atlases, zones or single images by the folder they lie in, and the XML and text sources follow.
 * Storing happens inside Findings::attempt, so a faulty file becomes an error and is left out.
 */
#include "tools/bake/Content.h"

#include "tools/bake/Findings.h"
#include "tools/bake/Words.h"

#include <algorithm>

namespace bake {

namespace {

// The last card of each rat atlas but the final one.
constexpr std::array<int, RAT_ATLASES - 1> LAST_CARDS{39, 76, 113, 151};

std::string ratAtlasOf(const Picture& rat) {
    const auto card = rat.name.starts_with("rat") ? parseNumber(rat.name.substr(3)) : std::nullopt;
    if (!card)
        throw SourceError(rat.place, "a rat is named \"rat\" and the id of its card");
    // lower_bound finds the first entry not below the card: 39 gives index 0 and "rats1", 40 gives
    // "rats2", and anything above 151 runs off the end to "rats5".
    return "rats" + std::to_string(std::ranges::lower_bound(LAST_CARDS, *card) - LAST_CARDS.begin() + 1);
}

void shelve(Content& content, Picture picture) {
    const Path art = content.folder / "art";
    const Path file = Path(picture.place.file).replace_filename(picture.name + ".png");
    // The first step of the path from art/ picks the shelf. A picture from particles/ lies beside
    // art/, so its path begins with "..".
    const std::string shelf = *file.lexically_relative(art).begin();
    if (shelf == "..")
        content.images.emplace("particules/" + relativeName(file, content.folder / "particles", ".png"), picture);
    else if (shelf == "images")
        content.images.emplace(relativeName(file, art, "." + picture.format), picture);
    else if (shelf == "maps")
        content.zones.push_back(std::move(picture));
    else
        content.atlases[shelf == "rats" ? ratAtlasOf(picture) : shelf].push_back(std::move(picture));
}

void loadArt(Content& content, Findings& findings) {
    content.parts.addFolder(content.folder / "art/parts", findings);
    std::vector<Path> files = listFiles(content.folder / "particles", ".svg");
    for (const Path& shelf : listFolders(content.folder / "art"))
        if (shelf.filename() != "parts")
            std::ranges::copy(listFiles(shelf, ".svg"), std::back_inserter(files));

    for (Picture& picture : loadPictures(files, content.parts, findings))
        findings.attempt([&] { shelve(content, std::move(picture)); });
    // Sorting waits until all pictures are shelved, since shelve merely appends.
    for (auto& [name, pictures] : content.atlases)
        std::ranges::stable_sort(pictures, {}, &Picture::name);
}

} // namespace

Content::Content(Path root, Findings& findings) : folder(std::move(root)) {
    loadArt(*this, findings);
    for (const Path& file : listFiles(folder / "skeletons", ".xml"))
        findings.attempt([&] { skeletons.emplace(file.stem(), Element::load(file)); });
    for (const Path& file : listFiles(folder / "layouts", ".xml"))
        findings.attempt([&] { layouts.add(Element::load(file), findings); });
    for (const Path& file : listFiles(folder / "text", ".txt"))
        findings.attempt([&] { texts.add(readFile(file), file, findings); });
    for (const Path& file : listFiles(folder / "data", ".xml"))
        findings.attempt([&] { documents.emplace(relativeName(file, folder / "data", ".xml"), Element::load(file)); });
}

} // namespace bake
