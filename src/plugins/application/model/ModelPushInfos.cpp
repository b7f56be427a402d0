/*
 * Decides which tip a screen shows. Tips and their conditions are read from XML, init() then
 * evaluates the conditions against the player's inputs and takes over the view counts, and
 * choosePushInfo() picks among the tips that passed. Unique tips not yet seen go before the
 * others, which are drawn at random and may be skipped. The evaluation is kept in each tip, so
 * init() has to run again when the player's situation changes.
 */
#include "plugins/application/model/ModelPushInfos.h"

#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/time/Random.h"
#include "plugins/application/model/vo/MyUserVo.h"

#include <algorithm>
#include <functional>
#include <map>

namespace game {
namespace {

constexpr const char* SIMPLE = "simple";
// Key in the user's data of a record that maps tip ids to view counts.
constexpr const char* PUSH_VIEW = "pushView";

/// A random tip is skipped this often, in percent, and more once it has been seen.
constexpr int SKIP_CHANCE = 70;
constexpr int SKIP_IF_SEEN = 20;
constexpr int SKIP_PER_VIEW = 5;

// Text that is no number gives 0, and a fraction is cut off: "2.9" becomes 2.
int wholeNumber(std::string_view text) {
    return truncateToInt(parseNumber(text).value_or(0));
}

// Share of games played against bosses, cut to a whole percent: 1 boss game, 1 with a friend and 1
// with an outsider give 33. A missing count or a sum of zero gives 0, which also avoids a division
// by zero.
int gamesAgainstBossesPercent(const Value& data) {
    const Value bosses = data["nbGames_vs_IA"];
    const Value friends = data["nbGames_vs_friend"];
    const Value others = data["nbGames_vs_outsider"];
    if (bosses.isUndefined() || friends.isUndefined() || others.isUndefined())
        return 0;
    const double sum = bosses.toNumber() + friends.toNumber() + others.toNumber();
    return sum == 0 ? 0 : static_cast<int>(bosses.toNumber() * 100 / sum);
}

using Reader = std::function<int(const PushInputs&)>;

// The keys must match the XML text exactly. Most readers dereference the user, so it must be set,
// while card and friend lists that are not loaded count as 0.
const std::map<std::string, Reader, std::less<>>& namedVariables() {
    static const std::map<std::string, Reader, std::less<>> table{
        {"boss", [](const PushInputs& in) { return in.user->currentBoss; }},
        {"map", [](const PushInputs& in) { return in.user->map; }},
        {"stepFTU", [](const PushInputs& in) { return in.user->ftu["step"].toInt(); }},
        {"bonus", [](const PushInputs& in) { return in.user->ftu["bonus"].toInt(); }},
        {"credit1", [](const PushInputs& in) { return in.user->credit_1; }},
        {"credit2", [](const PushInputs& in) { return in.user->credit_2; }},
        {"ranked", [](const PushInputs& in) { return in.user->rank; }},
        {"nbCards", [](const PushInputs& in) { return in.cards ? static_cast<int>(in.cards->size()) : 0; }},
        {"nbFriends", [](const PushInputs& in) { return in.friends ? static_cast<int>(in.friends->size()) : 0; }},
        {"gamefriends", [](const PushInputs& in) { return in.gameFriends; }},
        {"nbFriendsConnected", [](const PushInputs& in) { return in.connectedPlayers; }},
        {"getTrades", [](const PushInputs& in) { return in.pendingSwaps; }},
        {"lastDefeats", [](const PushInputs& in) { return in.lastDefeats; }},
        {"nbGames_vs_IA_pct", [](const PushInputs& in) { return gamesAgainstBossesPercent(in.user->data); }},
        {"lasInvitFriend", [](const PushInputs&) { return 0; }},
        {"lastChallengeRequest", [](const PushInputs&) { return 0; }},
    };
    return table;
}

using Flag = std::function<bool(const PushInputs&)>;

/// Variables that hold or fail by themselves, whatever the operator and the value.
const std::map<std::string, Flag, std::less<>>& flags() {
    // Only the first deck is checked for validity, and a deck list that is unset or empty doesn't
    // raise the flag. The "creditsView" flag needs just a value that is present and not null,
    // whatever it is.
    static const std::map<std::string, Flag, std::less<>> table{
        {"verifIfUserCantUpgrade", [](const PushInputs& in) { return in.cantUpgrade; }},
        {"creditsView", [](const PushInputs& in) { return !in.user->data["creditsView"].isNullish(); }},
        {"unvalideDeck",
         [](const PushInputs& in) { return in.decks && !in.decks->empty() && !in.decks->front()->isValid(); }},
        {"prevScreen", [](const PushInputs&) { return false; }},
    };
    return table;
}

bool compare(int left, std::string_view op, int right) {
    if (op == "==")
        return left == right;
    if (op == "!=")
        return left != right;
    if (op == "<")
        return left < right;
    if (op == ">")
        return left > right;
    if (op == "<=")
        return left <= right;
    if (op == ">=")
        return left >= right;
    // An unknown or empty operator fails the condition, and with it the whole tip.
    return false;
}

} // namespace

// The texts are trimmed because names and operators are compared exactly later, so line breaks or
// indentation in the XML would break the match. The type attribute is taken as it stands.
PushInfoCondition PushInfoCondition::read(const Xml& cond) {
    const Xml variable = cond.child("variable");
    return {.variable = std::string(trimmed(variable.text())),
            .op = std::string(trimmed(cond.child("op").text())),
            .value = std::string(trimmed(cond.child("value").text())),
            .type = variable.attribute("type")};
}

bool PushInfoCondition::evalCondition(const PushInputs& inputs) const {
    // Flags come first and ignore operator and value. A "simple" condition skips them, so a data
    // key may bear the same name as a flag.
    if (type != SIMPLE) {
        if (const auto flag = flags().find(variable); flag != flags().end())
            return flag->second(inputs);
    }
    // A name found in neither table leaves 0 here, so a condition such as "== 0" holds for it.
    int left = 0;
    if (type == SIMPLE)
        left = inputs.user->data[variable].toInt();
    else if (const auto named = namedVariables().find(variable); named != namedVariables().end())
        left = named->second(inputs);
    return compare(left, op, wholeNumber(value));
}

PushInfo PushInfo::read(const Xml& push) {
    PushInfo info{.id = push.attribute("id"),
                  .type = push.attribute("type"),
                  .prob = wholeNumber(push.attribute("prob")),
                  .text = std::string(trimmed(push.child("text").text())),
                  .tuto = std::string(trimmed(push.child("tuto").text())),
                  .tutoNum = wholeNumber(push.child("tutoNum").text()),
                  .place = std::string(trimmed(push.child("place").text())),
                  .button = std::string(trimmed(push.child("button").text()))};
    for (const Xml& cond : push.child("conditions").children("cond"))
        info.cond.push_back(PushInfoCondition::read(cond));
    return info;
}

// Every condition must hold; a tip without conditions passes, since all_of is true for an empty
// list.
bool PushInfo::evalPushInfo(const PushInputs& inputs) {
    eval = std::all_of(cond.begin(), cond.end(), [&](const PushInfoCondition& c) { return c.evalCondition(inputs); });
    // A missing or zero stored count leaves the count in memory as it is.
    if (const int seen = inputs.user->data[PUSH_VIEW][id].toInt(); seen != 0)
        nbPush = seen;
    return eval;
}

// Tips start with eval false, so until this has run no tip can be chosen by screen.
void ModelPushInfos::init(const PushInputs& inputs) {
    for (PushInfo& push : _pushes)
        push.evalPushInfo(inputs);
}

// The result points into the tip list, so adding a tip afterwards may invalidate it.
PushInfo* ModelPushInfos::choosePushInfo(const std::string& screen, const std::string& id) {
    // Asking by id bypasses the screen and the conditions; the tip only has to be unseen.
    if (!id.empty() && id != "0") {
        const auto asked =
            std::find_if(_pushes.begin(), _pushes.end(), [&](const PushInfo& p) { return p.id == id && p.nbPush < 1; });
        return asked == _pushes.end() ? nullptr : &*asked;
    }
    std::vector<PushInfo*> unseenUnique;
    std::vector<PushInfo*> random;
    for (PushInfo& push : _pushes) {
        if (push.place != screen || !push.eval)
            continue;
        // Any type other than "unique" lands in the random group, where tips already seen stay
        // eligible.
        if (!push.isUnique())
            random.push_back(&push);
        else if (push.nbPush < 1)
            unseenUnique.push_back(&push);
    }
    if (unseenUnique.size() == 1)
        return unseenUnique.front();
    // Drawn without a skip, so while an unseen unique tip is eligible, one is returned.
    if (unseenUnique.size() > 1)
        return draw(unseenUnique, false);
    // draw() dereferences the smallest element, so it must not get an empty list.
    return random.empty() ? nullptr : draw(random, true);
}

// Picks evenly among the tips with the fewest views: with counts 2, 0 and 0, only the last two are
// in the pool.
PushInfo* ModelPushInfos::draw(const std::vector<PushInfo*>& tips, bool withSkip) {
    const int fewest = (*std::min_element(tips.begin(), tips.end(), [](const PushInfo* a, const PushInfo* b) {
                           return a->nbPush < b->nbPush;
                       }))->nbPush;
    std::vector<PushInfo*> pool;
    std::copy_if(tips.begin(), tips.end(), std::back_inserter(pool),
                 [&](const PushInfo* p) { return p->nbPush == fewest; });
    PushInfo* picked = pool[static_cast<std::size_t>(Random::shared().below(pool.size()))];
    if (!withSkip)
        return picked;
    // The chance to skip is 70 for an unseen tip and 70 + 20 + 5 = 95 after one view. After three
    // views it is 105, beyond the drawn range, so the tip no longer appears.
    const int skip = SKIP_CHANCE + (picked->nbPush >= 1 ? SKIP_IF_SEEN : 0) + SKIP_PER_VIEW * picked->nbPush;
    return Random::shared().real(0, 100) < skip ? nullptr : picked;
}

} // namespace game
