/*
 * Selects pushes from the list in memory, by screen or by type, keeping their order. The selection
 * by type also consults the account's stored records, which are kept apart from the pushes and
 * matched to them by key.
 */
#include "plugins/application/model/ModelPushes.h"

#include "fw/tools/storage/EncryptedStorage.h"

#include <algorithm>

namespace game {

std::vector<Ref<Push>> ModelPushes::getPushesByScreen(std::string_view screen) const {
    std::vector<Ref<Push>> found;
    std::ranges::copy_if(_pushes, std::back_inserter(found),
                         [screen](const Ref<Push>& push) { return push->hasScenarioWithScreen(screen); });
    return found;
}

std::vector<Ref<Push>> ModelPushes::getPushesByType(std::string_view type, int id) const {
    // Read once, so all pushes are judged against the same records.
    const Value records = storedRecords();
    std::vector<Ref<Push>> found;
    if (!records.isRecord())
        return found;
    std::ranges::copy_if(_pushes, std::back_inserter(found), [&](const Ref<Push>& push) {
        return push->type == type && (id == 0 || push->id == id) &&
               records[push->key()]["inactiveTime"].toNumber() <= 0;
    });
    return found;
}

Value ModelPushes::storedRecords() {
    return EncryptedStorage::getInstance().getData(STORAGE_KEY);
}

// All pushes share one storage key, so the value passed here has to be the full set of records,
// not a single push's.
void ModelPushes::storeRecords(Value records) {
    EncryptedStorage::getInstance().addData(STORAGE_KEY, std::move(records));
}

} // namespace game
