#pragma once

#include "plugins/application/Prelude.h"

namespace platform {
class Container;
class Texture;
} // namespace platform

namespace game {

/// Everything that a screen shows of one boss. Whoever shows it last destroys it, and its pictures with it.
class BossVO : public Object {
public:
    /// The finale's boss, whose scene transforms the host, and its zone, which the scene darkens.
    static constexpr int FINALE = 38;
    static constexpr int FINALE_MAP = 4;

    int id = 0;
    /// Null unless it was asked for.
    Ref<Container> display;
    std::string name;
    std::string description;
    /// The victory condition in words.
    std::string objectif;
    /// One of the types of `VictoryCondition`.
    std::string victoryType;
    int rank = 0;
    std::string gender;
    /// Square; null unless it was asked for.
    Ref<Texture> portrait;
    Ref<Card> cardReward;
    int isMajor = 0;
    /// The boss's own copies, already multiplied.
    Cards cartes;

protected:
    void tearDown() override;
};

/// What beating a boss pays.
struct BossRewardVO {
    int id = 0;
    Ref<Card> card;
    int credits = 0;
};

} // namespace game
