#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/controls/TickList.h"

namespace game {

/// One cell of the friend picker: a check box, a name and a separator.
class FriendItem : public TickItem {
public:
    /// The same for every cell.
    static Point size();
    static Rect checkBox();

    FriendItem(const MyUserVo& user, double x, double y);

    void draw(QuadBatch& backgrounds, QuadBatch& names) const;

    /// The friend's social id.
    const std::string fId;

private:
    std::string _name;
};

} // namespace game
