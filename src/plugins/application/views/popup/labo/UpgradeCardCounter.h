#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// The countdown of a running step in the card popup, in the layout's "counterTitle" and "countTxt".
class UpgradeCardCounter : public BasicStUI {
public:
    explicit UpgradeCardCounter(Ref<Node> container);

    void setTime(std::string text);

    /// "2 h 5 min 0 s", with the words of the current language.
    static std::string timeText(std::int64_t seconds);

protected:
    void _buildUI() override;
};

} // namespace game
