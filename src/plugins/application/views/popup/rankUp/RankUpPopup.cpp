#include "plugins/application/views/popup/rankUp/RankUpPopup.h"

#include "fw/tools/audio/AudioEngine.h"
#include "platform/time/Random.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/screen/ui/ranks/RankMark.h"
#include "utils/Toolkit.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int SWINGS = 20;
constexpr double SWING_SECONDS = 0.3;
constexpr double SWING_TO_DEGREES = 20;
constexpr int START_DEGREES_BELOW = 10;
/// Down each side: scale, and the place as fractions of the popup.
struct StarPlace {
    double scale;
    double x;
    double y;
};
constexpr StarPlace STARS_OF_A_SIDE[] = {{1, 0.04, 0.22}, {1.3, 0.1, 0.45}, {1.6, 0.03, 0.72}};
constexpr double STAMP_TEXT_SHARE = 0.8;
/// The description's width, as a share of the popup's: clear of the middle stars at each side, which swing.
constexpr double DESCRIPTION_SHARE = 0.6;
/// Between the title plank, the description, the stamp and the button, as a share of the popup's height.
constexpr double GAP = 0.02;

} // namespace

RankUpPopup::RankUpPopup(Ref<Container> owner, Ref<Container> dpo, int newRank)
    : Popup(ID, std::move(owner), std::move(dpo)), _newRank(newRank) {}

void RankUpPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString("ENDGAME_RANKUP"));
    drawContent();
    _btnShare =
        addButton("buttonInvite", GetTrad::getString("ENDGAME_POPUP_RANKUP_SHARE"), callback(&RankUpPopup::share));
    popupReady();
}

void RankUpPopup::drawContent() {
    const auto background = child("background");
    const double width = background->width();
    const double height = background->height();
    _content = uiContainer()->addChild(make<QuadBatch>());
    _content->setTouchable(false);

    const auto description =
        makeText(GetTrad::getString("ENDGAME_POPUP_RANKUP_DESCRIPTION"), {.font = "Arial",
                                                                          .size = 14,
                                                                          .align = HAlign::Center,
                                                                          .multiLine = true,
                                                                          .maxWidth = width * DESCRIPTION_SHARE});
    // The description hangs under the title plank, however many lines it takes, and the stamp stands in the middle
    // of the room left between the description and the button.
    const double gap = std::round(height * GAP);
    const double descriptionTop = child("plank")->bounds().bottom() + gap;
    description->setPosition(wholeHalf(width - description->width()), std::round(descriptionTop));
    const double roomTop = description->y() + description->height() + gap;
    const double roomBottom = child("buttonInvite")->bounds().y - gap;
    const auto stamp = makeImage("greenEmptyStamp");
    // A long description leaves a smaller stamp.
    stamp->setScale(std::min(1.0, (roomBottom - roomTop) / stamp->height()));
    stamp->setPosition(wholeHalf(width - stamp->width()), roomTop + wholeHalf(roomBottom - roomTop - stamp->height()));
    _content->add(description);
    _content->add(stamp);

    const auto number = makeText(std::to_string(_newRank), {.font = "Feast",
                                                            .size = 50,
                                                            .align = HAlign::Center,
                                                            .maxWidth = stamp->width() * STAMP_TEXT_SHARE,
                                                            .maxHeight = stamp->height() * STAMP_TEXT_SHARE});
    number->setPosition(stamp->x() + wholeHalf(stamp->width() - number->width()),
                        stamp->y() + wholeHalf(stamp->height() - number->height()));
    // The number is set apart from the description: a stamp's figure, not a line of the same text.
    const auto figure = uiContainer()->addChild(make<QuadBatch>());
    figure->setTouchable(false);
    figure->add(number);
}

BasicStUI& RankUpPopup::show() {
    Popup::show();
    // Shown again after a popup above it has gone, it keeps the stars it has.
    if (_stars.empty())
        addStars();
    AudioEngine::playSound("rankUp");
    return *this;
}

void RankUpPopup::addStars() {
    const auto background = child("background");
    for (const bool right : {false, true}) {
        for (const StarPlace& place : STARS_OF_A_SIDE) {
            const auto star = addAt(uiContainer(), make<UIStar>(true), 0, background->height() * place.y);
            star->setX(right ? background->width() * (1 - place.x) : background->width() * place.x);
            star->setScale(place.scale);
            const double start = Random::shared().below(START_DEGREES_BELOW);
            star->setRotation(radians(start));
            swing(star, SWINGS, SWING_TO_DEGREES, start);
            _stars.push_back(star);
        }
    }
}

void RankUpPopup::swing(const Ref<UIStar>& star, int swingsLeft, double towards, double back) {
    if (swingsLeft == 0 || destroyed())
        return;
    tween(star, SWING_SECONDS)
        .to(prop::rotation, radians(towards))
        .ease(Ease::In)
        .onComplete(callback(&RankUpPopup::swing, star, swingsLeft - 1, back, towards));
}

WhiskoraShareVO RankUpPopup::sharePost() const {
    const std::string rank = std::to_string(_newRank);
    std::string name = replaceAll(GetTrad::getString("SHAREFB_GAME_RANKUP"), "%2$@", rank);
    name = replaceAll(name, "%3$@", GetTrad::getString("APPLICATION_NAME"));
    WhiskoraShareVO post(Datas::URL_TAB, name);
    post.description = GetTrad::getString("SHAREFB_DESCRIPTION");
    post.picture = Datas::URL_BASE + "images/share_rankup.png";
    post.type = "rankup";
    post.insightType = 2;
    return post;
}

void RankUpPopup::share() {
    _btnShare->hide();
    callEvent(SHARE, sharePost());
}

} // namespace game
