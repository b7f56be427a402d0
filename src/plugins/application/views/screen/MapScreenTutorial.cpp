// What the tutorial asks of the map: the second boss's point, its popup's challenge, and where the points stand.
#include "plugins/application/views/popup/map/BossInfosPopup.h"
#include "plugins/application/views/screen/MapScreen.h"
#include "plugins/application/views/screen/ui/map/UIMap.h"
#include "plugins/application/views/screen/ui/map/UIMapElements.h"

namespace game {

Point MapScreen::bossPointOnStage(int bossId) {
    const Ref<UIMapElements> layer = _uiMap ? _uiMap->uiMapElements() : nullptr;
    return layer && layer->ui ? layer->ui->localToGlobal(getPointByBoss(bossId)) : Point{};
}

std::optional<Rect> MapScreen::bossChallengeBounds() {
    const Ref<BossInfosPopup> popup = bossInfosPopup();
    if (!popup || !popup->btnDuel() || !popup->btnDuel()->ui)
        return std::nullopt;
    return popup->btnDuel()->ui->stageBounds();
}

bool MapScreen::hookBossChallenge(Callback<> onChallenge) {
    const Ref<BossInfosPopup> popup = bossInfosPopup();
    if (!popup)
        return false;
    popup->desactiveClickForFtu();
    popup->addEvent(BossInfosPopup::DUEL, onChallenge);
    return true;
}

/// The popup closes after its challenge, so it keeps what it has.
void MapScreen::unhookBossChallenge() {}

std::vector<Rect> MapScreen::pointsInSight() const {
    const Ref<UIMapElements> layer = _uiMap ? _uiMap->uiMapElements() : nullptr;
    if (!layer)
        return {};
    std::vector<Rect> shown = layer->numberBounds();
    std::ranges::copy(layer->plateBounds(), std::back_inserter(shown));
    return shown;
}

} // namespace game
