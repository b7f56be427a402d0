/*
 * Fills the lobby's rank panel from a single rank number: `setRank` rewrites the level and both
 * gains, then rebuilds the row of spots from nothing. The duel button only raises RUN_DUEL. The
 * small coming-soon panel just sets its two texts.
 */
#include "plugins/application/views/screen/ui/multiplayer/UIMultiplayerRank.h"

#include "plugins/application/model/ranks/ModelRanks.h"
#include "plugins/application/model/ranks/RankTables.h"
#include "plugins/application/views/screen/ui/ranks/RankMark.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double SPOTS_TOP = 332;
constexpr double SPOT_SPACING = 1.1;
constexpr double FIRST_SPOT_DELAY = 0.5;
constexpr double SPOT_STAGGER = 0.1;

} // namespace

UIMultiplayerRank::UIMultiplayerRank(Ref<Node> dpo) : BasicStUI(std::move(dpo)) {}

void UIMultiplayerRank::_buildUI() {
    _btnDuel = own<WhiskoraBtn>(child("boutonDuel"), GetTrad::getString("HOME_BUTTON_LAUNCHGAME"),
                                callback(&UIMultiplayerRank::runDuel));
    setText("titreTxt", GetTrad::getString("MULTIPLAYER_TITLE"));
    setText("gainsVictoryTxt", GetTrad::getString("MULTI_TAB_PLAYER_RANKREWARD"));
    setText("gainsRankTxt", GetTrad::getString("MULTI_TAB_PLAYER_NEXTRANKREWARD"));
    // A long caption shrinks rather than run over its plate's rivets.
    for (const char* caption : {"gainsVictoryTxt", "gainsRankTxt"})
        child<TextField>(caption)->setAutoScale(true);
    _spotsRow = addSprite(uiContainer(), 0, ScaleFactor::resize(SPOTS_TOP));
    _spotsRow->setTouchable(false);
    // Comes last because it draws into the row made above; the default rank fills the panel until
    // the real one is set.
    setRank(_rank);
}

// Needs a built panel, since it writes to the texts and the spots row.
void UIMultiplayerRank::setRank(int rank) {
    _rank = rank;
    setText("rankTxt", replaceAll(GetTrad::getString("DEFAULT_RANK"), "%d", std::to_string(Rank::level(rank))));
    setText("geluleVictoryTxt", std::to_string(GetGains::byRank(rank)));
    // Ten more is one level up: at rank 10 this shows the gain of rank 20.
    setText("geluleRankTxt", std::to_string(GetGains::byRank(rank + 10)));
    drawSpots();
}

void UIMultiplayerRank::drawSpots() {
    _spotsRow->destroyChildren();
    _spots.clear();
    const int count = GetStars::maxByRank(_rank);
    const int earned = GetStars::byRank(_rank);
    double step = 0;
    for (int i = 0; i < count; ++i) {
        const auto spot = addAt(_spotsRow, make<UISpotRank>(i < earned, false));
        step = spot->width() * SPOT_SPACING;
        spot->setX(i * step);
        // The spots are made with `directly` false, so they wait for this call and light up from
        // left to right: the first at 0.5 s, the fourth at 0.8 s.
        spot->verify(FIRST_SPOT_DELAY + SPOT_STAGGER * i);
        _spots.push_back(spot);
    }
    const auto background = child("multiplayerRangBackground");
    // Spots are drawn around their own origin, so the row spans count - 1 steps. Five spots 22
    // apart under a centre of 200 start at 156 and end at 244. With no spots the step is 0 and the
    // row sits at the centre.
    _spotsRow->setX(background->x() + background->width() / 2 - (count - 1) * step / 2);
}

void UIMultiplayerRank::replaceBtnDuel(Ref<Node> dpo) {
    _btnDuel->onTouch = callback(&UIMultiplayerRank::runDuel);
    uiContainer()->addChild(dpo ? std::move(dpo) : _btnDuel->ui);
}

void UIMultiplayerComingSoon::_buildUI() {
    setText("titreTxt", GetTrad::getString("MULTI_COMINGSOON_TITLE"));
    setText("infoTxt", GetTrad::getString("MULTI_COMINGSOON_DESCRIPTION"));
}

} // namespace game
