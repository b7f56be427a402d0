/*
 * Works through a queue of loads, one atlas file at a time; the front of _loads is the one under
 * way. initialize() fetches the shared descriptions if they are not there yet, then
 * loadNextAtlas(), upload() and registerAtlas() follow one another for each number until
 * finishLoad() moves on to the next load. A file that fails leads to abandon(), which empties the
 * queue.
 */
#include "utils/loader/ManagerRats.h"

#include "platform/ProcessState.h"

#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "platform/Report.h"
#include "platform/display/Image.h"
#include "utils/loader/AtfLoader.h"
#include "utils/loader/BinManager.h"
#include "utils/ui/Compose.h"

#include <algorithm>

namespace utils {
namespace {

constexpr const char* ARCHIVE_ID = "rats";
/// The last atlas holds all the rest.
constexpr std::array LAST_CARD_OF_ATLAS{39, 76, 113, 151};

std::string texturePath(const std::string& file) {
    return "textures/" + DisplayScale::textureType + "/" + file;
}

std::string atlasName(int number) {
    return "rats" + std::to_string(number);
}

} // namespace

ManagerRats& ManagerRats::getInstance() {
    static platform::ProcessWide<Ref<ManagerRats>> instance([] { return make<ManagerRats>(); });
    return **instance;
}

void ManagerRats::initialize(int start, int end, Callback<> onLoaded, Callback<std::string> onFailure) {
    _loads.push_back({start, end, std::move(onLoaded), std::move(onFailure)});
    // A load is already under way, and finishLoad() will come to this one.
    if (_loads.size() > 1)
        return;
    if (_descriptions)
        return loadNextAtlas();
    BinManager::getInstance().loadBin(texturePath("rats.bin"), ARCHIVE_ID, callback(&ManagerRats::onDescriptionsLoaded),
                                      callback(&ManagerRats::abandon, texturePath("rats.bin")));
}

Ref<Image> ManagerRats::getRat(int id, Ref<Image> img) {
    if (!img)
        img = make<Image>();
    changeImage(*img, "rat" + std::to_string(id));
    img->setScale(1, 2);
    return img;
}

int ManagerRats::getAtlasIdByCid(int id) {
    // Counts the atlases that end before the card: 39 passes no limit and is in atlas 1, 40 passes
    // one and is in atlas 2, and 152 passes all four and is in atlas 5.
    return 1 + static_cast<int>(std::ranges::count_if(LAST_CARD_OF_ATLAS, [id](int last) { return id > last; }));
}

void ManagerRats::onDescriptionsLoaded() {
    // Kept in the field, so that later loads skip the archive and go straight to their atlases.
    _descriptions = BinManager::getInstance().getObject(ARCHIVE_ID);
    loadNextAtlas();
}

std::string ManagerRats::nextAtlasPath() const {
    return texturePath("rats/" + atlasName(_loads.front().next) + ".atf");
}

void ManagerRats::loadNextAtlas() {
    // Held in a member because the loader answers only while it is kept.
    _loader = make<AtfLoader>();
    _loader->load(nextAtlasPath(), callback(&ManagerRats::upload), callback(&ManagerRats::abandon, nextAtlasPath()));
}

void ManagerRats::upload(const Ref<const Bytes>& atf) {
    Texture::fromAtfAsync(atf, DisplayScale::contentScaleFactor, callback(&ManagerRats::registerAtlas));
}

void ManagerRats::registerAtlas(const Ref<Texture>& texture) {
    // The lines below, nextAtlasPath() included, read the front of the queue, which must not be
    // empty.
    if (_loads.empty())
        return;
    if (!texture)
        return abandon(nextAtlasPath());
    Load& load = _loads.front();
    const std::string name = atlasName(load.next);
    const Xml description = _descriptions->xml(name + ".xml");
    if (!description) {
        report(Problem::BadContent, texturePath("rats.bin") + ": no description of " + name);
        return abandon(texturePath("rats.bin"));
    }
    // The rats stay on the GPU for the whole run.
    texture->markLasting();
    GpuAssets::addTextureAtlas(name, make<TextureAtlas>(texture, description));
    // The end is included: 2 to 4 registers rats2, rats3 and rats4. The test comes after the work,
    // so the start atlas is loaded even when it lies beyond the end.
    if (++load.next <= load.end)
        loadNextAtlas();
    else
        finishLoad();
}

void ManagerRats::finishLoad() {
    // Moved out first, since popping destroys the element whose callback is still to be called.
    const Load finished = std::move(_loads.front());
    _loads.pop_front();
    destroyAndReset(_loader);
    // Once true it stays so, even if a later load ends at a lower atlas.
    _isInitialised = _isInitialised || finished.end == nAtlas;
    // The next load starts before the callback runs. The other way round, a load that the callback
    // added to an empty queue would be started twice.
    if (!_loads.empty())
        loadNextAtlas();
    finished.onLoaded();
}

void ManagerRats::abandon(const std::string& file) {
    // The queue is emptied before anybody is told, so that a failure callback may call
    // initialize() again and begin a fresh load.
    const std::deque<Load> abandoned = std::exchange(_loads, {});
    destroyAndReset(_loader);
    for (const Load& load : abandoned)
        load.onFailure(file);
}

} // namespace utils
