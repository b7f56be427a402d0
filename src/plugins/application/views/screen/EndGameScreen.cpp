/*
 * Turns the result of a duel into hidden drawings and then reveals them in a chain. _buildView
 * only announces READY; the drawing waits for drawResult or drawWithoutResult, one of which must
 * run before show has anything to reveal. The drawing steps leave their nodes at alpha 0, and show
 * starts tweens whose ends call the next step: title, players, gains, popups if the level rose,
 * and last the buttons. The fields filled by drawResult are shared by all of these steps.
 */
#include "plugins/application/views/screen/EndGameScreen.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/text/UtilsString.h"
#include "plugins/application/model/ranks/ModelRanks.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/model/vo/WinPost.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/popup/push/NotationPushPopup.h"
#include "plugins/application/views/popup/rankUp/RankUpPopup.h"
#include "plugins/application/views/screen/ui/endGame/UIPrice.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"
#include "plugins/application/views/screen/ui/ranks/RankMark.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

constexpr Color GREEN_PLAYER = 0x10E215;
constexpr Color PINK_OPPONENT = 0xEC008C;
constexpr Color GAIN_GREEN = 0x00FF00;
// The two scores share these ten cards, so the opponent's score is what the player's leaves over.
constexpr int CARDS_IN_A_DUEL = 10;
// A score of -1 is no count of cards: drawScores then writes a dash on both sides.
constexpr int ABORTED = -1;

// Places, as shares of the stage, and gaps in design units.
constexpr double TITLE_Y = 0.1;
constexpr double VS_Y = 0.35;
// Measured from the left edge for the player and from the right for the opponent, so the flags
// stand at 0.2 and 0.8 of the width.
constexpr double FLAG_X = 0.2;
constexpr double SCORE_GAP = 40;
constexpr double LINE_GAP = 16;
/// The crown sits this far down over the strings of the flag.
constexpr double CROWN_OVERLAP = 10;
constexpr double BUTTONS_FROM_BOTTOM = 110;
constexpr double BUTTONS_APART = 560;
constexpr double WINNER_SCALE = 1.2;
constexpr double FLAG_TILT = 45;
constexpr double STAR_SPACING = 1.1;

constexpr int TITLE_SIZE = 32;
constexpr int SCORE_SIZE = 50;
constexpr int PILLS_SIZE = 25;
constexpr int LINE_SIZE = 15;
constexpr double POPUP_DELAY = 2;

// The reveal, in seconds.
constexpr double TITLE_FROM_ABOVE = 0.3;
constexpr double TITLE_SECONDS = 0.6;
constexpr double FLAG_SLIDE_SECONDS = 0.5;
constexpr double FLAG_SWING_SECONDS = 1.5;
constexpr double FADE_SECONDS = 0.4;
// Later than the 0.5 s slide, so the scores and the crown appear while the flags still swing.
constexpr double SCORES_DELAY = 0.8;
constexpr double GAIN_SECONDS = 0.5;
constexpr double PILLS_DELAY = 0.2;
constexpr double RANK_LINE_DELAY = 0.4;
constexpr double STARS_DELAY = 0.5;
constexpr double BUTTONS_DELAY = 0.2;

// LOST has no case of its own; it takes the default, as would a value outside the three.
const char* titleKey(int result) {
    switch (result) {
    case EndGameScreen::WIN:
        return "ENDGAME_PLAYERWIN_TITLE";
    case EndGameScreen::DRAW:
        return "ENDGAME_EQUALITY_TITLE";
    default:
        return "ENDGAME_PLAYERLOOSE_TITLE";
    }
}

/// Centred on its middle, where it is.
Ref<Image> centred(Ref<Image> image) {
    // With the pivot in the middle, a later setPosition places the centre of the text, whatever
    // its width.
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

} // namespace

EndGameScreen::EndGameScreen() : StNavigationView(Screens::END_GAME) {
    useNoTransitions();
}

// Nothing is drawn here, because the result is not known yet.
void EndGameScreen::_buildView() {
    callEvent(READY);
}

void EndGameScreen::drawResult(const GameResult& result) {
    // The drawing methods take their values from these fields, so all are filled before the first
    // of them runs.
    _score = result.nbWinCards;
    _nbPills = result.igc1;
    _newRank = result.rank;
    _currentRank = result.currentRank;
    _nbRanking = result.nbRanking;
    _player = result.player;
    _opponent = result.opponent;
    // Compares levels and not whole ranks: a star gained within the same level brings no popup.
    _mustPushNewRank = Rank::level(_newRank) > Rank::level(_currentRank);
    // The win flag is asked first; winner only tells a draw from a loss.
    _result = result.win ? WIN : result.winner == GameResult::DRAW ? DRAW : LOST;
    AudioEngine::playSound(result.win ? "gingleWin" : "gingleLoose");

    // The heading goes first because the scores, flags and gains are all placed from _vs. Its y is
    // its centre, so y plus half the height is the lower edge under which the gains start.
    drawHeading();
    drawScores();
    drawFlags();
    drawGains(_vs->y() + _vs->height() / 2);
    drawButtons();
    // Tells show that there is a title to animate; drawWithoutResult leaves it false.
    _drawn = true;
    callEvent(VIEW_READY_FOR_MEDIATOR);
}

void EndGameScreen::drawWithoutResult() {
    // Any result but WIN makes drawButtons hide the share button and centre the other, which is
    // what is wanted here.
    _result = DRAW;
    drawButtons();
    callEvent(VIEW_READY_FOR_MEDIATOR);
}

void EndGameScreen::drawHeading() {
    _title = centred(addText(this, GetTrad::getString(titleKey(_result)),
                             {.font = "Feast", .size = TITLE_SIZE, .align = HAlign::Center, .bold = true}));
    _title->setName("title");
    _title->setPosition(stageWidth() / 2, stageHeight() * TITLE_Y);
    _vs = addCenteredImage(this, "vsBtn", stageWidth() / 2, stageHeight() * VS_Y);
    _title->setAlpha(0);
    _vs->setAlpha(0);
}

void EndGameScreen::drawScores() {
    const bool aborted = _score == ABORTED;
    // A score of 7 gives "7" and "3".
    const std::string texts[] = {aborted ? "-" : std::to_string(_score),
                                 aborted ? "-" : std::to_string(CARDS_IN_A_DUEL - _score)};
    const Color colours[] = {GREEN_PLAYER, PINK_OPPONENT};
    const double reach = _vs->width() / 2 + ScaleFactor::resize(SCORE_GAP);
    for (int side = 0; side < 2; ++side) {
        _scores[side] =
            centred(addText(this, texts[side], {.font = "Feast", .size = SCORE_SIZE, .color = colours[side]}));
        // Half of the text's own width is added, so both inner edges keep the same distance from
        // _vs however many digits there are. With _vs 100 wide, a gap of 40 and a text 30 wide,
        // the centre lies 50 + 40 + 15 = 105 from the middle.
        _scores[side]->setPosition(stageWidth() / 2 + (side == 0 ? -1 : 1) * (reach + _scores[side]->width() / 2),
                                   _vs->y());
        _scores[side]->setAlpha(0);
    }
}

void EndGameScreen::drawFlags() {
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? stageWidth() * FLAG_X : stageWidth() * (1 - FLAG_X);
        _flags[side] = addSprite(this, x, _vs->y());
        _flags[side]->setName(side == 0 ? "flagPlayer" : "flagOpponent");
        _flags[side]->setAlpha(0);
        _huds[side] = addAt(_flags[side], make<UIPlayerHud>(side == 0 ? _player : _opponent,
                                                            side == 0 ? UIPlayerHud::GREEN : UIPlayerHud::PINK,
                                                            UIPlayerHud::RESULT_MODE));
        // The holder turns about the banner's middle.
        const Ref<QuadBatch>& banner = _huds[side]->flagImg();
        // Brings the banner's middle to the holder's origin: a banner at x 10 and 80 wide puts the
        // hud at -50.
        _huds[side]->setPosition(-banner->x() - banner->width() / 2, -banner->y() - banner->height() / 2);
    }
    // The local player keeps the placeholder picture.
    _huds[1]->showOppPicture();
    // A draw has no winner, so _crown stays null and revealPlayers has to test it.
    if (_result == DRAW)
        return;
    const int winner = _result == WIN ? 0 : 1;
    _flags[winner]->setScale(WINNER_SCALE);
    // Over the strings the banner hangs from, as the holder's scale makes them.
    const double top = _flags[winner]->y() + WINNER_SCALE * _huds[winner]->bounds().y;
    _crown = addCenteredImage(this, "crown", _flags[winner]->x(), top);
    // Subtracting half the height rests the crown's lower edge on that top, and the overlap then
    // lowers it. With a top of 80, a crown 40 high and an overlap of 10, its centre is at 70.
    _crown->setY(top - _crown->height() / 2 + ScaleFactor::resize(CROWN_OVERLAP));
    _crown->setName("crown");
    _crown->setAlpha(0);
}

// Each row is placed from the lower edge of the one above it, so the order of pills, rank, stars
// and ranking matters.
void EndGameScreen::drawGains(double top) {
    const double gap = ScaleFactor::resize(LINE_GAP);
    _pills = addChild(make<UIPrice>(_nbPills, 1, GAIN_GREEN, PILLS_SIZE, UIPrice::NO_LIMIT, UIPrice::NO_LIMIT, "+"));
    _pills->setPosition(wholeHalf(stageWidth() - _pills->width()), top + gap);
    _pills->setAlpha(0);

    const std::string level = std::to_string(Rank::level(_newRank));
    const std::string rankText = replaceFirst(GetTrad::getString("DEFAULT_RANK"), "%d", level) + " :";
    _rankLine = addText(this, rankText, {.font = "Arial", .size = LINE_SIZE});
    _rankLine->setPosition(wholeHalf(stageWidth() - _rankLine->width()), _pills->y() + _pills->height() + gap);
    _rankLine->setAlpha(0);

    const double starsBottom = drawStars(_rankLine->y() + _rankLine->height() + gap);

    // Only a gain needs a sign added: to_string already writes the minus of a loss, and zero stays
    // bare.
    std::string ranking = _nbRanking > 0 ? "+" : "";
    // The plural is asked for beyond one in either direction: 2 and -2 take it, while 1, 0 and -1
    // do not.
    ranking += std::to_string(_nbRanking) + " " +
               UtilsString::addStr(GetTrad::getString("ENDGAME_EARN_RANKING"), _nbRanking > 1 || _nbRanking < -1);
    _rankingLine = addText(this, ranking, {.font = "Arialbold", .size = LINE_SIZE, .color = GAIN_GREEN});
    _rankingLine->setPosition(wholeHalf(stageWidth() - _rankingLine->width()), starsBottom + gap);
    _rankingLine->setAlpha(0);
    _rankingLine->setVisible(false);
}

/// The slots are those of the level before the duel, the full ones those of the rank after it. Returns the row's
/// lower edge.
double EndGameScreen::drawStars(double top) {
    const int slots = ModelRanks::getNbMaxStars(Rank::level(_currentRank));
    const int earned = Rank::stars(_newRank);
    const auto row = addSprite(this);
    row->setName("stars");
    double step = 0;
    for (int i = 0; i < slots; ++i) {
        const auto star = addAt(row, make<UIStar>(i < earned, false));
        // Outlives the loop, since the row is centred with it below. With no slots it stays 0.
        step = star->width() * STAR_SPACING;
        star->setX(i * step);
        star->setAlpha(0);
        _stars.push_back(star);
    }
    const double halfStar = _stars.empty() ? 0 : _stars.front()->height() / 2;
    // The stars are placed by their centres, so the row spans one step less than it has slots: 5
    // slots with a step of 22 start 44 left of the middle.
    row->setPosition(stageWidth() / 2 - (slots - 1) * step / 2, top + halfStar);
    return row->y() + halfStar;
}

void EndGameScreen::drawButtons() {
    const double y = stageHeight() - ScaleFactor::resize(BUTTONS_FROM_BOTTOM);
    const double apart = ScaleFactor::resize(BUTTONS_APART) / 2;
    _btnContinue = own<BtnBuilder>(Ref<Container>(refOf(this)), GetTrad::getString("BUTTON_CONTINUE"),
                                   callback(&EndGameScreen::onContinue), BtnBuilder::TYPE_65_VERT);
    _btnShare = own<BtnBuilder>(Ref<Container>(refOf(this)), GetTrad::getString("BUTTON_SHARE"),
                                callback(&EndGameScreen::onShare), BtnBuilder::TYPE_65_BLEU);
    _btnContinue->ui->setName("continueButton");
    _btnShare->ui->setName("shareButton");
    _btnContinue->move(stageWidth() / 2 + apart, y);
    _btnShare->move(stageWidth() / 2 - apart, y);
    // The share button belongs to a win alone; otherwise the continue button takes the middle.
    if (_result != WIN) {
        _btnShare->setVisible(false);
        _btnContinue->setX(stageWidth() / 2);
    }
    for (const auto& button : {_btnContinue, _btnShare})
        button->ui->setAlpha(0);
    // Touches stay off until showButtons, so nobody can leave or share in the middle of the
    // reveal.
    _btnContinue->ui->setTouchable(false);
    _btnShare->ui->setTouchable(false);
}

BasicStView& EndGameScreen::show() {
    StNavigationView::show();
    // Without a result there is no title, flag or gain to animate, so the chain is skipped to its
    // last step.
    if (!_drawn) {
        showButtons();
        return *this;
    }
    // The final place is kept before the title is moved off the stage: on a stage 1000 high it
    // travels from -300 to 100.
    const double place = _title->y();
    _title->setY(-stageHeight() * TITLE_FROM_ABOVE);
    tween(_title, TITLE_SECONDS)
        .to(prop::y, place)
        .to(prop::alpha, 1)
        .ease(Ease::Out)
        .onComplete(callback(&EndGameScreen::revealPlayers));
    return *this;
}

void EndGameScreen::revealPlayers() {
    _vs->setAlpha(1);
    for (int side = 0; side < 2; ++side) {
        const Ref<Sprite>& flag = _flags[side];
        const double place = flag->x();
        const double tilt = side == 0 ? FLAG_TILT : -FLAG_TILT;
        // Each flag starts beyond its own edge, at -0.2 or 1.2 of the width, and slides to the
        // place saved above.
        flag->setX(side == 0 ? -stageWidth() * FLAG_X : stageWidth() * (1 + FLAG_X));
        flag->setAlpha(1);
        tween(flag, FLAG_SLIDE_SECONDS).to(prop::x, place).to(prop::rotation, radians(tilt)).ease(Ease::In);
        // Its delay equals the length of the slide, so the swing back to 0 takes over the rotation
        // just as the tilt is reached. Changing one without the other would make two tweens work
        // on the rotation at once.
        tween(flag, FLAG_SWING_SECONDS).to(prop::rotation, 0).delay(FLAG_SLIDE_SECONDS).ease(Ease::OutElastic);
        tween(_scores[side], FADE_SECONDS).to(prop::alpha, 1).delay(SCORES_DELAY).ease(Ease::Out);
    }
    if (_crown)
        tween(_crown, FADE_SECONDS).to(prop::alpha, 1).delay(SCORES_DELAY).ease(Ease::OutElastic);
    // Runs beside the loop's equal fade and is there for its onComplete, which calls revealGains
    // once for both sides, after 0.8 + 0.4 = 1.2 s.
    tween(_scores[1], FADE_SECONDS)
        .to(prop::alpha, 1)
        .delay(SCORES_DELAY)
        .ease(Ease::Out)
        .onComplete(callback(&EndGameScreen::revealGains));
}

// The closing tween has no delay, so onGainsShown comes after 0.5 s, when the stars only begin to
// fade in and the pills still have 0.2 s to go.
void EndGameScreen::revealGains() {
    tween(_pills, GAIN_SECONDS).to(prop::alpha, 1).delay(PILLS_DELAY);
    tween(_rankLine, GAIN_SECONDS).to(prop::alpha, 1).delay(RANK_LINE_DELAY);
    // A double, so that i / count keeps its fraction: five stars pass 0, 0.2, 0.4, 0.6 and 0.8 to
    // verify.
    const double count = static_cast<double>(_stars.size());
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        const Ref<UIStar>& star = _stars[i];
        tween(star, GAIN_SECONDS)
            .to(prop::alpha, 1)
            .delay(STARS_DELAY)
            .onComplete(callbackOn(star, &UIStar::verify, static_cast<double>(i) / count, true));
    }
    // The ranking line stays hidden; its fade only times what comes next.
    tween(_rankingLine, GAIN_SECONDS).to(prop::alpha, 1).onComplete(callback(&EndGameScreen::onGainsShown));
}

// The chain forks here: a higher level shows its popup first, and the buttons then wait until the
// popups are closed.
void EndGameScreen::onGainsShown() {
    if (_mustPushNewRank)
        gpuDelayCall(callback(&EndGameScreen::showRankUp), POPUP_DELAY);
    else
        showButtons();
}

void EndGameScreen::showRankUp() {
    _rankUpPopup = make<RankUpPopup>(popupContainer, make<Sprite>(), Rank::level(_newRank));
    // A share from the popup leaves as the screen's own SHARE, so one listener serves both the
    // popup and the button.
    _rankUpPopup->addEvent(RankUpPopup::SHARE, getEvent(SHARE));
    _rankUpPopup->onClose = callback(&EndGameScreen::onRankUpClosed);
    PopupManager::getInstance().addPopup(_rankUpPopup);
    callEvent(RANKUP);
}

// The rating prompt is considered only after a rank-up popup. Whichever way this goes, the chain
// ends in showButtons.
void EndGameScreen::onRankUpClosed() {
    _rankUpPopup = nullptr;
    if (NotationPushPopup::checkIfMustPushNotation())
        gpuDelayCall(callback(&EndGameScreen::showNotation), POPUP_DELAY);
    else
        showButtons();
}

void EndGameScreen::showNotation() {
    _notationPopup = make<NotationPushPopup>(popupContainer, make<Sprite>());
    _notationPopup->onClose = callback(&EndGameScreen::showButtons);
    PopupManager::getInstance().addPopup(_notationPopup, false);
}

// The common end of the chain, also called when the rating prompt closes, hence the reference
// dropped first.
void EndGameScreen::showButtons() {
    _notationPopup = nullptr;
    if (!_btnContinue)
        return;
    // After a loss or a draw the share button is faded in too, but setVisible(false) still keeps
    // it out of sight.
    for (const auto& button : {_btnContinue, _btnShare}) {
        button->ui->setTouchable(true);
        tween(button->ui, GAIN_SECONDS).to(prop::alpha, 1).delay(BUTTONS_DELAY);
    }
}

void EndGameScreen::onContinue() {
    // Both buttons go before the view changes, so a second press finds nothing.
    _btnContinue->setVisible(false);
    _btnShare->setVisible(false);
    changeView(Screens::MULTIPLAYER);
}

// Needs the buttons, so drawResult or drawWithoutResult must have run.
void EndGameScreen::hideReplay() {
    _btnContinue->setVisible(false);
}

// A kind other than these two, or one whose button or popup is not there, changes nothing.
void EndGameScreen::hideButtonShare(const std::string& kind) {
    if (kind == "score" && _btnShare)
        _btnShare->setVisible(false);
    else if (kind == "rankup" && _rankUpPopup)
        _rankUpPopup->closePopup();
}

WhiskoraShareVO EndGameScreen::sharePost() const {
    // Uses the players and the score stored by drawResult, so it has a meaning only after that.
    return makeWinPost({_player, _opponent}, _score, _player.get());
}

void EndGameScreen::onShare() {
    callEvent(SHARE, sharePost());
    // Taken away after one press, so the button does not send the same post again.
    _btnShare->setVisible(false);
}

void EndGameScreen::tearDown() {
    // From here on hideButtonShare finds no popup to close.
    _rankUpPopup = nullptr;
    _notationPopup = nullptr;
    StNavigationView::tearDown();
}

} // namespace game
