/*
 * Fills a player record from named members, through tables that pair each name with a pointer to a
 * field. read() starts from a new player's defaults and passes every member to setMember(), which
 * tries the number, text and object tables in turn. A new field needs a row in the table of its
 * type, or its value lands in `others`.
 */
#include "plugins/application/model/vo/MyUserVo.h"

namespace game {
namespace {

template <class Type>
struct Field {
    std::string_view name;
    Type MyUserVo::*member;
};

constexpr Field<int> NUMBERS[] = {
    {"auid", &MyUserVo::auid},
    {"credit_1", &MyUserVo::credit_1},
    {"credit_2", &MyUserVo::credit_2},
    {"positionWeek", &MyUserVo::positionWeek},
    {"weekRanking", &MyUserVo::weekRanking},
    {"rank", &MyUserVo::rank},
    {"status", &MyUserVo::status},
    {"position", &MyUserVo::position},
    {"oldPosition", &MyUserVo::oldPosition},
    {"victories", &MyUserVo::victories},
    {"draws", &MyUserVo::draws},
    {"defeats", &MyUserVo::defeats},
    {"cards", &MyUserVo::cards},
    {"gameFriend", &MyUserVo::gameFriend},
    {"lotteryTokens", &MyUserVo::lotteryTokens},
    {"ranking", &MyUserVo::ranking},
    {"isChallenging", &MyUserVo::isChallenging},
    {"keys", &MyUserVo::keys},
    {"currentBoss", &MyUserVo::currentBoss},
    {"map", &MyUserVo::map},
    {"keysUpdate", &MyUserVo::keysUpdate},
};

constexpr Field<std::string> TEXTS[] = {
    {"dateRegister", &MyUserVo::dateRegister},
    {"firstname", &MyUserVo::firstname},
    {"lastname", &MyUserVo::lastname},
    {"gender", &MyUserVo::gender},
    {"nid", &MyUserVo::nid},
    {"picture", &MyUserVo::picture},
    {"fbuid", &MyUserVo::fbuid},
};

constexpr Field<Value> OBJECTS[] = {
    {"data", &MyUserVo::data},
    {"medals", &MyUserVo::medals},
    {"ftu", &MyUserVo::ftu},
    {"decks", &MyUserVo::decks},
};

// The result points into `user` itself, so writing through it sets the field; null means that this
// table has no such name.
template <class Type, std::size_t count>
Type* find(MyUserVo& user, const Field<Type> (&fields)[count], std::string_view name) {
    for (const Field<Type>& field : fields)
        if (field.name == name)
            return &(user.*field.member);
    return nullptr;
}

} // namespace

Ref<MyUserVo> MyUserVo::read(const Value& record) {
    const Ref<MyUserVo> user = make<MyUserVo>();
    for (const auto& [name, value] : record.members())
        user->setMember(name, value);
    return user;
}

void MyUserVo::clean() {
    // The cast limits the assignment to the progress half, so keys return to 5 and fbuid is
    // emptied, while auid and the credits stay. `data` lives in the account half and needs its own
    // reset.
    static_cast<PlayerProgress&>(*this) = {};
    data = Value::record();
}

void MyUserVo::setMember(const std::string& name, const Value& value) {
    // A number passes its current value as the fallback for the conversion. An object field
    // accepts any record, even an empty one, but ignores other values of size 0, so an empty list
    // does not displace the record in `ftu`.
    if (int* const number = find(*this, NUMBERS, name))
        *number = value.toInt(*number);
    else if (std::string* const text = find(*this, TEXTS, name))
        *text = value.toText();
    else if (Value* const object = find(*this, OBJECTS, name))
        *object = value.isRecord() || value.size() > 0 ? value : *object;
    else
        others.set(name, value);
}

} // namespace game
