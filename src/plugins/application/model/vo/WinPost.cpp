/*
 * Composes the post about a won duel: it picks a title by score, settles its gendered wording,
 * fills in the names and then adds the fixed link, picture and analytics fields.
 */
#include "plugins/application/model/vo/WinPost.h"

#include "fw/tools/insights/InsightEventCodes.h"
#include "fw/tools/text/GetTrad.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Datas.h"

namespace game {

namespace {

std::string firstnameOf(const Ref<MyUserVo>& player) {
    return player ? player->firstname : std::string();
}

} // namespace

WhiskoraShareVO makeWinPost(const PlayersVO& players, int nbWinCards, const MyUserVo* subject) {
    // The score is part of the text's key: 3 looks up "SHAREFB_GAME_WON_TITLE_3", and a negative
    // number looks up the title ending in "ABORT". Each score that can occur thus needs a text of
    // its own.
    const std::string score = nbWinCards < 0 ? "ABORT" : std::to_string(nbWinCards);
    // The wording is chosen before the names go in: an underscore in one of them is no gendered group.
    std::string title = UtilsString::replaceStr(GetTrad::getString("SHAREFB_GAME_WON_TITLE_" + score),
                                                !subject || !subject->isFemale());
    title = replaceAll(title, "%3$@", GetTrad::getString("APPLICATION_NAME"));
    title = replaceAll(title, "%2$@", firstnameOf(players.opponentVO));
    // The user's name goes in last, so nothing it contains is taken for a placeholder.
    title = replaceAll(title, "%1$@", firstnameOf(players.userVO));

    WhiskoraShareVO post(Datas::URL_TAB, title);
    post.description = GetTrad::getString("SHAREFB_DESCRIPTION_WIN");
    post.picture = Datas::URL_BASE + "images/share_win.png";
    post.type = "score";
    post.insightType = InsightEventCodes::VIRALITY_SCORE;
    return post;
}

} // namespace game
