/*
 * Sends shares and invitations to the social network. Both commands keep their request and answer
 * callback in fields, pass the account check in act, fill in the text, and call the network
 * manager. The answer comes back to a method that tracks the event before it calls the caller.
 */
#include "plugins/application/commands/facebook/PublishCommands.h"

#include "fw/tools/text/GetTrad.h"
#include "fw/tools/time/Calendar.h"
#include "platform/data/Strings.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Datas.h"
#include "utils/manager/facebook/FacebookManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view PLAYER_NAME = "%1$@";
constexpr std::string_view GAME_NAME = "%2$@";
/// Far from any change of the clocks.
constexpr int NOON = 12;

/// "2013-07-15 10:20:00" gives "2013-M07-W15-D196"; what is no date gives nothing.
std::string campaignOf(const std::string& dateRegister) {
    // The time holds no dash, so a full date gives three pieces, the last being the day with the
    // time behind it, as in "15 10:20:00".
    const std::vector<std::string> pieces = split(dateRegister, "-");
    if (pieces.size() < 3)
        return {};
    const std::string day = pieces[2].substr(0, 2);
    const Date date{Value(pieces[0]).toInt(), Value(pieces[1]).toInt(), Value(day).toInt(), NOON};
    // The W part holds the day of the month, and the D part the day of the year: 15 July 2013 is
    // day 196.
    return fmt::format("{}-M{}-W{}-D{}", pieces[0], pieces[1], day, getnDay(date.localTimeMs()));
}

} // namespace

void FacebookShare::execute(const WhiskoraShareVO& vo, const Callback<Value>& onAnswer, bool verifyUser) {
    _vo = vo;
    _onAnswer = onAnswer;
    act(verifyUser, callback(&FacebookShare::post));
}

void FacebookShare::post() {
    // The player is read here and not in execute, because the account check may have changed the
    // record in between.
    const MyUserVo& player = *inject<MyUserModel>().myUser;
    _vo.name = replaceAll(_vo.name, PLAYER_NAME, player.firstname);
    // A link that already has a query is extended with "&"; one without gets its "?" first.
    _vo.link += _vo.link.find('?') == std::string::npos ? "?" : "&";
    _vo.link += "utm_source=inapp_fb&utm_medium=share&utm_content=" + _vo.type;
    _vo.link += "&utm_campaign=" + campaignOf(player.dateRegister);
    FacebookManager::getInstance().share(_vo, callback(&FacebookShare::onPosted));
}

void FacebookShare::onPosted(const Value& answer) {
    if (answer["cancel"].truthy())
        Datas::boss_modificator = 0;
    trackVirality(_vo.insightType, 1);
    _onAnswer(answer);
}

void FacebookInvite::execute(const WhiskoraInviteVO& vo, const Callback<Value>& onAnswer, bool verifyUser) {
    _vo = vo;
    _onAnswer = onAnswer;
    act(verifyUser, callback(&FacebookInvite::invite));
}

void FacebookInvite::invite() {
    // Only the first mark of each kind is replaced, whereas a share replaces all the player marks
    // in its name.
    _vo.message = replaceFirst(_vo.message, PLAYER_NAME, inject<MyUserModel>().myUser->firstname);
    _vo.message = replaceFirst(_vo.message, GAME_NAME, GetTrad::getString("APPLICATION_NAME"));
    FacebookManager::getInstance().invite(_vo, callback(&FacebookInvite::onInvited));
}

void FacebookInvite::onInvited(const Value& answer) {
    // Counts the friends who were asked, not what the answer reports: "12,34,56" counts as 3.
    trackVirality(_vo.insightType, split(_vo.friends, ",").size());
    _onAnswer(answer);
}

} // namespace game
