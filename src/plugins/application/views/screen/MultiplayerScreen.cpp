#include "plugins/application/views/screen/MultiplayerScreen.h"

#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/multiplayer/UIMultiplayerRank.h"
#include "utils/Toolkit.h"
#include "utils/loader/ManagerRats.h"

namespace game {
namespace {

/// The rats that the versus screen shows live in these atlases.
constexpr int VERSUS_RATS_FIRST = 4;
constexpr int VERSUS_RATS_LAST = 5;

} // namespace

MultiplayerScreen::MultiplayerScreen() : ScreenBuilder(Screens::MULTIPLAYER, "multiplayerScreen") {
    useNoTransitions();
    useAtlas("multiplayerScreen");
}

void MultiplayerScreen::_buildView() {
    ScreenBuilder::_buildView();
    // The layout is drawn for a 3:2 stage: on a wider or narrower one, the board and the sign stay in the middle.
    const auto board = getChildFromBuilder("multiplayerRang");
    centerHorizontally(board, stageWidth() / 2);
    _rankPanel = own<UIMultiplayerRank>(board);
    _rankPanel->addEvent(UIMultiplayerRank::RUN_DUEL, callback(&MultiplayerScreen::play));
    const auto comingSoon = getChildFromBuilder("multiplayerComingSoon");
    comingSoon->setY(stageHeight() - comingSoon->height());
    centerHorizontally(comingSoon, stageWidth() / 2);
    _comingSoon = own<UIMultiplayerComingSoon>(comingSoon);
    setRank(_rank);
    callEvent(VIEW_READY_FOR_MEDIATOR);
}

void MultiplayerScreen::setRank(int rank) {
    _rank = rank;
    if (_rankPanel)
        _rankPanel->setRank(rank);
}

void MultiplayerScreen::play() {
    ManagerRats& rats = ManagerRats::getInstance();
    if (rats.isInitialised())
        return checkDeck();
    rats.initialize(VERSUS_RATS_FIRST, VERSUS_RATS_LAST, callback(&MultiplayerScreen::checkDeck));
}

Ref<WhiskoraBtn> MultiplayerScreen::getBtnDuel() const {
    return _rankPanel ? _rankPanel->getBtnDuel() : nullptr;
}

/// The rank board whole; of the notice below it only its words, since its plank may lie under the host.
std::vector<Rect> MultiplayerScreen::panels() const {
    std::vector<Rect> shown;
    if (_rankPanel && _rankPanel->ui)
        shown.push_back(_rankPanel->ui->stageBounds());
    if (_comingSoon && _comingSoon->ui)
        for (const char* text : {"titreTxt", "infoTxt"})
            if (const Ref<Node> field = UtilsDisplayGpu::findChild(_comingSoon->ui, text))
                shown.push_back(field->stageBounds());
    return shown;
}

void MultiplayerScreen::replaceBtnDuel(Ref<Node> dpo) {
    if (_rankPanel)
        _rankPanel->replaceBtnDuel(std::move(dpo));
}

} // namespace game
