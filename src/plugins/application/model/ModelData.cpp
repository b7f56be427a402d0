/*
 * Looks up the tables shared by all players and fetches the player's social picture. A failed
 * lookup gives an empty price, a null bonus or no limit instead of an error. The picture arrives
 * later in `onUserPicture`, which registers it before announcing it, so listeners find it in
 * place.
 */
#include "plugins/application/model/ModelData.h"

#include "core/GpuAssets.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/MyUserModel.h"
#include "utils/loader/FacebookPictLoader.h"

namespace game {

SoldPrice ModelData::getSoldPrice(int type, int index) const {
    // The rows may differ in length, so the index is checked against the row of its own type,
    // after the type itself.
    if (type < 0 || type >= std::ssize(soldPrices) || index < 0 || index >= std::ssize(soldPrices[type]))
        return {};
    return soldPrices[type][index];
}

Ref<BonusVo> ModelData::getBonusById(int id) const {
    for (const Ref<BonusVo>& bonus : bonuses)
        if (bonus->id == id)
            return bonus;
    return nullptr;
}

void ModelData::updateBonuses(int boss) {
    // Each bonus is set afresh: at boss 5, level 5 is available and level 6 is locked, even if it
    // was open before.
    for (const Ref<BonusVo>& bonus : bonuses)
        bonus->available = bonus->level <= boss;
}

std::optional<DeckLimitVo> ModelData::getDeckLimit(int rank) const {
    const auto found = deckLimits.find(rank);
    return found == deckLimits.end() ? std::nullopt : std::optional(found->second);
}

void ModelData::loadUserPicture(const std::string& fbuid) {
    constexpr bool SIMPLE_LOADING = true;
    FacebookPictLoader::load(fbuid, callback(&ModelData::onUserPicture, fbuid), SIMPLE_LOADING);
}

void ModelData::onUserPicture(const std::string& fbuid, const Ref<Texture>& picture) {
    // The account may have changed while the picture loaded, so the id bound to the request is
    // compared again. A picture already registered is kept, without a second announcement.
    if (fbuid != inject<MyUserModel>().myUser->fbuid || GpuAssets::existTexture("useravatar"))
        return;
    GpuAssets::addTexture("useravatar", picture);
    dispatch(WhiskoraUserEvent::USER_PICTURE_READY);
}

} // namespace game
