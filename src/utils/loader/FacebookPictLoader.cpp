/*
 * Fetches pictures over HTTP, fits each to a square cell, and copies it into a bitmap that is
 * uploaded as one shared texture. The static functions work on a single Portraits for the process:
 * load() answers from the packed pictures, or else goes through fetch(), onArrived() and pack(). A
 * simple load takes the same way but ends in a texture of its own, so getPicture(), getRegion()
 * and atlas() do not show it.
 */
#include "utils/loader/FacebookPictLoader.h"

#include "core/DisplayScale.h"
#include "platform/ProcessState.h"
#include "platform/device/SocialClient.h"
#include "platform/display/Texture.h"
#include "platform/net/Http.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace utils {
namespace {

constexpr double CELL_UNITS = 25;
/// Pictures come from outside, and a small file can unpack into a huge one.
constexpr int MAX_PICTURE_SIDE = 1024;

// In whole pixels: a scale of 2 gives 50, and 1.5 gives 37, the fraction being cut off. It is at
// least 1, so that no bitmap made from it has a side of zero.
int cellSize() {
    return std::max(static_cast<int>(CELL_UNITS * DisplayScale::scale), 1);
}

// The atlas is square, so 5, 10 and 20 cells a side hold 25, 100 and 400 pictures. Beyond that,
// pack() begins another.
int cellsPerRowFor(int nbFriends) {
    return nbFriends <= 25 ? 5 : nbFriends <= 100 ? 10 : 20;
}

/// The picture over white, scaled to cover a cell and clipped to it.
Bitmap fittedToCell(const Bitmap& picture) {
    Bitmap cell(cellSize(), cellSize(), WHITE);
    // The shorter side fills the cell. For a cell of 50, a picture of 200 by 100 is zoomed by 0.5
    // to 100 by 50, and its right half is clipped.
    const double zoom = 1.0 * cellSize() / std::min(picture.width(), picture.height());
    cell.draw(picture, Matrix::scaling(zoom, zoom));
    return cell;
}

class Portraits : public Object {
public:
    // The region is in pixels of the atlas that was current when the picture was packed.
    struct Packed {
        Rect region;
        Ref<Texture> picture;
    };

    /// The social id, and whether the load is a simple one.
    using Key = std::pair<std::string, bool>;

    // The serial is that of the last request sent for the key.
    struct Load {
        int serial = 0;
        Callback<Ref<Texture>> callBack;
    };

    // Leaves the packed pictures alone, so that they are still found after the change of atlas.
    void startAtlas(int newCellsPerRow) {
        cellsPerRow = newCellsPerRow;
        _bitmap = Bitmap(cellsPerRow * cellSize(), cellsPerRow * cellSize(), WHITE);
        _nextCell = 0;
        atlas = nullptr;
    }

    // Sends a request even when one is pending for the key; the raised serial makes the answer to
    // the earlier one be ignored. Without a callback, the one already waiting stays.
    void fetch(const Key& key, const Callback<Ref<Texture>>& callBack) {
        Load& load = pending[key];
        load.serial = ++_lastSerial;
        if (callBack)
            load.callBack = callBack;
        sendHttp({.url = urlOf(key.first)}, callback(&Portraits::onArrived, key, load.serial));
    }

    int cellsPerRow = 0;
    Ref<Texture> atlas;
    std::map<std::string, Packed> packed;
    std::map<Key, Load> pending;

private:
    static std::string urlOf(const std::string& id) {
        if (id == FacebookPictLoader::ZUVO)
            return FacebookPictLoader::hostPictureUrl;
        // The last argument is used twice, to ask for a square of the cell's size. The id is
        // escaped because it becomes part of the path.
        return fmt::format("{0}/{1}/picture?width={2}&height={2}", SocialClient::host, percentEncode(id), cellSize());
    }

    void onArrived(const Key& key, int serial, const HttpResponse& response) {
        const auto load = pending.find(key);
        if (load == pending.end() || load->second.serial != serial)
            return;
        // Taken out before the picture is examined, so a failed load does not stay pending, and
        // the callback may fetch the same key again.
        const Callback<Ref<Texture>> callBack = pending.extract(load).mapped().callBack;
        const auto picture = response.ok() ? Bitmap::decode(response.body, MAX_PICTURE_SIDE) : std::nullopt;
        if (!picture || picture->isEmpty())
            return;
        const auto& [id, isSimple] = key;
        // The picture is packed even when purgeCallBack() has dropped the callback, so a later
        // load() finds it.
        callBack(isSimple ? Texture::fromBitmap(fittedToCell(*picture)) : pack(id, fittedToCell(*picture)));
    }

    /// A full atlas stays with the pictures that it holds, and a new one is begun.
    Ref<Texture> pack(const std::string& id, const Bitmap& cell) {
        // Also true before any initialize(), as 0 equals 0 * 0; the atlas then gets 5 cells a
        // side. A full one of 10 a side is followed by another of 10.
        if (_nextCell == cellsPerRow * cellsPerRow)
            startAtlas(std::max(cellsPerRow, cellsPerRowFor(0)));
        // Cells fill row by row: with 5 a row and 50 pixels a cell, cell 7 lands at x = 100, y =
        // 50.
        const int x = _nextCell % cellsPerRow * cellSize();
        const int y = _nextCell / cellsPerRow * cellSize();
        ++_nextCell;
        _bitmap.copyPixels(cell, x, y);
        // Uploading into the same texture lets the regions handed out earlier go on drawing from
        // the one atlas.
        if (atlas)
            atlas->upload(_bitmap);
        else
            atlas = Texture::fromBitmap(_bitmap);

        const Rect region{1.0 * x, 1.0 * y, 1.0 * cellSize(), 1.0 * cellSize()};
        const Ref<Texture> picture = atlas->region(region);
        picture->setName("portrait" + id);
        packed[id] = {region, picture};
        return picture;
    }

    Bitmap _bitmap;
    int _nextCell = 0;
    int _lastSerial = 0;
};

Portraits& portraits() {
    static platform::ProcessWide<Ref<Portraits>> instance([] { return make<Portraits>(); });
    return **instance;
}

std::string pictureIdOf(const std::string& fId) {
    return fId.empty() ? FacebookPictLoader::ZUVO : fId;
}

const Portraits::Packed* findPacked(const std::string& fId) {
    const auto found = portraits().packed.find(pictureIdOf(fId));
    return found == portraits().packed.end() ? nullptr : &found->second;
}

} // namespace

void FacebookPictLoader::initialize(int nbFriends) {
    portraits().startAtlas(cellsPerRowFor(nbFriends));
}

bool FacebookPictLoader::isInitialized() {
    return portraits().cellsPerRow > 0;
}

void FacebookPictLoader::load(const std::string& fId, const Callback<Ref<Texture>>& callBack, bool simpleLoading) {
    // A picture already packed answers a simple load too, with its region of the atlas.
    if (const Ref<Texture> picture = getPicture(fId))
        callBack(picture);
    else
        portraits().fetch({pictureIdOf(fId), simpleLoading}, callBack);
}

void FacebookPictLoader::purgeCallBack() {
    for (auto& [key, load] : portraits().pending)
        load.callBack = nullptr;
}

Ref<Texture> FacebookPictLoader::getPicture(const std::string& fId) {
    const auto* const packed = findPacked(fId);
    return packed ? packed->picture : nullptr;
}

std::optional<Rect> FacebookPictLoader::getRegion(const std::string& fId) {
    const auto* const packed = findPacked(fId);
    return packed ? std::optional(packed->region) : std::nullopt;
}

Ref<Texture> FacebookPictLoader::atlas() {
    return portraits().atlas;
}

namespace {

// The comma expression is there to run keep() when the statics are initialised; the constant's
// value is not used.
const bool kept = (platform::ProcessState::keep(FacebookPictLoader::hostPictureUrl), true);

} // namespace

} // namespace utils
