#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/InviteFriendsVO.h"
#include "utils/popup/Popup.h"

namespace utils {
class TickList;
}

namespace game {

class FriendItem;

/// Lets the player tick friends for one purpose. It sends nothing: its opener gets the selection.
class InviteFriendsPopup : public Popup {
public:
    static constexpr const char* ID = "inviteFriendsPopup";
    static constexpr EventType<> SELECT{"InviteFriendsPopup.select"};
    /// The player has confirmed a selection; the popup closes after it.
    static constexpr EventType<InviteFriendsVO> INVITE{"FacebookEvent.invite"};

    /// `dpo` may be null. `action` is one of the purposes of `ModelInvits`.
    InviteFriendsPopup(Ref<Container> owner, Ref<Container> dpo, std::string action, Users friends = {});

    const std::string& action() const { return _action; }
    /// Only the first 50 are offered.
    void setFriends(Users friends);

    BasicStUI& show() override;

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void buildCells();
    std::vector<std::string> selectedIds() const;
    void onToggled();
    void selectAll(bool selected);
    void invite();

    std::string _action;
    Users _friends;
    std::vector<Ref<FriendItem>> _items;
    Ref<TickList> _list;
    Ref<WhiskoraBtn> _btnInvite;
};

} // namespace game
