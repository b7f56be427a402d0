#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// A row of white dots that hop one after another while the game waits.
class UIWaitingPoints : public BasicStUI {
public:
    explicit UIWaitingPoints(Ref<Node> dpo, int count = 3);

    /// Starts the hopping, without end.
    void start();
    BasicStUI& hide() override;
    const std::vector<Ref<Image>>& dots() const { return _dots; }

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void hop(const Ref<Image>& dot);

    int _count;
    std::vector<Ref<Image>> _dots;
};

} // namespace game
