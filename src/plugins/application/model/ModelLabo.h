#pragma once

#include "fw/tools/time/Ticker.h"
#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The collection split by card type, and a count towards the nearest end of an upgrade or evolution. When the count
/// runs out the collection is loaded again, which ends whatever is due.
class ModelLabo : public Actor, public TickerListener {
public:
    /// With no step running at all, the count still runs this long.
    static constexpr double NO_END = 1'000'000;

    void createUpgradeTimer(double seconds);
    void tick() override;

    bool upgradeState() const { return _upgradeState; }
    void setUpgradeState(bool state);
    /// 0 while no count runs.
    double upgradeCount() const { return _upgradeCount; }

    Cards creatureCards;
    Cards supportCards;

protected:
    void tearDown() override;

private:
    bool _upgradeState = false;
    double _upgradeCount = 0;
};

} // namespace game
