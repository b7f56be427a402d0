// Contextual tips: on which screen, and under which conditions on the player, a later tutorial starts. They are read
// from "pushInfos.xml" once per run, and their view counts live in the player record's `pushView`.
#pragma once

#include "platform/data/Value.h"
#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/Deck.h"

namespace platform {
class Xml;
} // namespace platform

namespace game {

/// What the conditions of a tip read of the player.
struct PushInputs {
    Ref<MyUserVo> user;
    std::optional<Cards> cards;
    std::optional<Decks> decks;
    std::optional<Users> friends;
    int gameFriends = 0;
    int connectedPlayers = 0;
    int pendingSwaps = 0;
    bool cantUpgrade = false;
    int lastDefeats = 0;
};

class PushInfoCondition {
public:
    static PushInfoCondition read(const Xml& cond);

    bool evalCondition(const PushInputs& inputs) const;

    std::string variable;
    std::string op;
    std::string value;
    /// "simple" reads a key of the record's data; any other a named variable.
    std::string type;

private:
    /// Empty for a flag, which holds or fails by itself.
    std::optional<int> read(const PushInputs& inputs, bool& flag) const;
};

class PushInfo {
public:
    static constexpr const char* UNIQUE = "unique";
    static constexpr const char* ALEA = "alea";

    static PushInfo read(const Xml& push);

    bool evalPushInfo(const PushInputs& inputs);
    bool isUnique() const { return type == UNIQUE; }

    std::string id;
    std::string type;
    int prob = 0;
    std::string text;
    std::string tuto;
    int tutoNum = 0;
    std::string url;
    std::vector<PushInfoCondition> cond;
    std::string place;
    int nbPush = 0;
    bool eval = false;
    std::string button;
};

class ModelPushInfos : public Actor {
public:
    void addPush(PushInfo push) { _pushes.push_back(std::move(push)); }
    void init(const PushInputs& inputs);
    /// The tip to show on that screen now, or null. An id other than "0" or empty asks for that tip alone.
    PushInfo* choosePushInfo(const std::string& screen, const std::string& id = {});

    const std::vector<PushInfo>& pushes() const { return _pushes; }
    bool loaded = false;

private:
    PushInfo* draw(const std::vector<PushInfo*>& tips, bool withSkip);

    std::vector<PushInfo> _pushes;
};

} // namespace game
