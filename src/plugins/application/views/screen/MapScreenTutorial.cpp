// What the tutorial asks of the map: the second boss's point, its popup's challenge, where the points stand, and room
// for what a lesson shows over them.
#include "plugins/application/views/popup/map/BossInfosPopup.h"
#include "plugins/application/views/screen/MapScreen.h"
#include "plugins/application/views/screen/ui/map/UIMap.h"
#include "plugins/application/views/screen/ui/map/UIMapElements.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

/// The map scrolls aside from what a lesson shows over it as quickly as a glance.
constexpr double LESSON_CLEAR_SECONDS = 0.3;

} // namespace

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

void MapScreen::keepPointsClearOf(const std::vector<Rect>& covers) {
    if (!_uiMap || !_navMap || !_btnCheese)
        return;
    std::vector<Rect> all = fixedOverMap();
    std::ranges::copy(covers, std::back_inserter(all));
    _uiMap->keepClearOf(all, LESSON_CLEAR_SECONDS);
}

} // namespace game
