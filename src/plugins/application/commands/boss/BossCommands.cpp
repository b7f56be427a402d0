#include "plugins/application/commands/boss/BossCommands.h"

#include "core/GpuAssets.h"
#include "plugins/application/model/MyUserModel.h"

namespace game {
namespace {

/// Parts are placed in texture pixels, whatever the stage's scale.
constexpr double PART_SCALE = 1;

} // namespace

void LoadBossAtlas::execute(const Callback<>& onLoaded) {
    // A damaged atlas only leaves its parts out of the drawings: the bosses are still drawn from what is there, and
    // whoever waits goes on.
    GpuAssets::uploadAtlas("boss_male", PART_SCALE, callback(&LoadBossAtlas::loadFemaleParts, onLoaded),
                           callback(&LoadBossAtlas::loadFemaleParts, onLoaded));
}

void LoadBossAtlas::loadFemaleParts(const Callback<>& onLoaded) {
    // The command owns this answer: an atlas whose caller has gone would be let go.
    const auto done = callback([onLoaded](LoadBossAtlas&) { onLoaded(); });
    GpuAssets::uploadAtlas("boss_female", PART_SCALE, done, done);
}

void GiveBossCard::execute() {
    call("giveBossCard");
}

void SetNextBoss::execute(int beatenBoss) {
    inject<MyUserModel>().myUser->currentBoss = beatenBoss + 1;
}

} // namespace game
