/*
 * Plays a draw as a chain of callbacks: onUse raises USE_TOKEN, showResult fixes the outcome and
 * pulls the lever, rollReels follows after a delay, and onReelsStopped shows the banner or opens
 * the reveal. The card given to showResult, or its absence, settles the draw, and the reels only
 * act it out. _card and _symbols carry the outcome from step to step.
 */
#include "plugins/application/views/popup/lottery/LotteryPopup.h"

#include "fw/tools/time/DelayedCall.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"
#include "plugins/application/views/popup/lottery/LotteryWidgets.h"
#include "plugins/application/views/popup/lottery/UILotteryGrille.h"
#include "plugins/application/views/screen/ui/shop/GainCardReveal.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {
namespace {

constexpr double REELS_DELAY = 1.2;

} // namespace

LotteryPopup::LotteryPopup(Ref<Container> owner, Ref<Container> dpo, int tokens)
    : Popup(ID, std::move(owner), std::move(dpo)), _tokens(tokens) {
    useAtlas("lotteryPopup");
    setTitle(GetTrad::getString("LOTTERY_HOME_TITLE"));
}

int LotteryPopup::symbolOf(const Card& card) {
    // A rarity outside 1 to 10 has no symbol of its own: the nearest one stands for it.
    return std::clamp((card.rarity + 1) / 2 - 1, 0, UILotteryGrille::SYMBOLS - 1);
}

std::array<int, 3> LotteryPopup::arrangement(const Ref<Card>& card, int base, int odd) {
    if (card) {
        const int symbol = symbolOf(*card);
        return {symbol, symbol, symbol};
    }
    // odd indexes the array and must be 0 to 2. Base 0 with odd 1 gives {0, 1, 0}, so a loss never
    // shows three alike.
    std::array<int, 3> symbols{base, base, base};
    symbols[static_cast<std::size_t>(odd)] = (base + 1) % UILotteryGrille::SYMBOLS;
    return symbols;
}

void LotteryPopup::_buildUI() {
    Popup::_buildUI();
    _lost = own<UILotteryPerdu>(child("perdu"), GetTrad::getString("LOTTERY_FAIL"));
    _use = addButton("boutonUtiliser", GetTrad::getString("LOTTERY_HOME_BUTTON"), callback(&LotteryPopup::onUse));
    _ask = addButton("boutonDemander", GetTrad::getString("LOTTERY_ASK_BUTTON"), callback(&LotteryPopup::onAsk));
    _watch = addButton("boutonRegarder", GetTrad::getString("FIRSTRUN_POPUP_BUTTON_WATCH"),
                       callback(&LotteryPopup::onWatch));
    _counter = own<UILotteryToken>(child("counterToken"));
    _lever = own<UILotteryLevier>(child("levier"));
    for (std::size_t i = 0; i < _reels.size(); ++i)
        _reels[i] = own<UILotteryGrille>(child("grille" + std::to_string(i)), MIN_STEPS[i]);
    // The last reel speaks for all three. Each reel adds 1 to SYMBOLS steps to its minimum, so the
    // last one stops last as long as the gaps in MIN_STEPS are at least SYMBOLS.
    _reels.back()->addEvent(UILotteryGrille::ON_FINISH, callback(&LotteryPopup::onReelsStopped));
    child<TextField>("infoBottomTxt")->setText(GetTrad::getString("LOTTERY_AD"));
    updateTokens(_tokens);
    popupReady();
}

// Before _buildUI only the count is kept; _buildUI calls this again once the widgets exist.
void LotteryPopup::updateTokens(int count) {
    _tokens = count;
    if (!_counter)
        return;
    _counter->update(count);
    _use->hide();
    _ask->hide();
    (count > 0 ? _use : _ask)->show();
    _watch->show();
    child<TextField>("infoTopTxt")
        ->setText(GetTrad::getString(count > 0 ? "LOTTERY_HOME_DESCRIPTION" : "LOTTERY_HOME_DESCRIPTION_NOTOKEN"));
}

void LotteryPopup::onUse() {
    // Prevents a second draw during this one. Touch comes back in onReelsStopped after a loss or
    // in onRevealClosed after a win, so USE_TOKEN has to be answered with showResult.
    ui->setTouchable(false);
    callEvent(USE_TOKEN);
}

void LotteryPopup::showResult(Ref<Card> card) {
    if (!ui)
        return;
    ui->setTouchable(false);
    _card = std::move(card);
    const int base = Random::shared().below(UILotteryGrille::SYMBOLS);
    _symbols = arrangement(_card, base, Random::shared().below(_reels.size()));
    _lever->play();
    gpuDelayCall(callback(&LotteryPopup::rollReels), REELS_DELAY);
}

void LotteryPopup::rollReels() {
    for (std::size_t i = 0; i < _reels.size(); ++i)
        _reels[i]->play(_symbols[i]);
}

void LotteryPopup::onReelsStopped() {
    closeReveal();
    if (!_card) {
        _lost->show();
        ui->setTouchable(true);
        return;
    }
    _reveal = openGainCard(
        owner, _card, owner, true,
        {.onContinue = callback(&LotteryPopup::onRevealClosed), .onShare = callback(&LotteryPopup::onShare)});
}

void LotteryPopup::onRevealClosed() {
    closeReveal();
    if (ui)
        ui->setTouchable(true);
}

void LotteryPopup::closeReveal() {
    // Empties _reveal before destroying what it held, so repeated calls never pass on the same
    // reveal twice.
    UtilsDisplayGpu::destroyGpuUI(std::exchange(_reveal, nullptr));
}

void LotteryPopup::tearDown() {
    // The reveal is opened with owner, not inside this popup's ui, so it is closed here
    // explicitly.
    closeReveal();
    Popup::tearDown();
}

} // namespace game
