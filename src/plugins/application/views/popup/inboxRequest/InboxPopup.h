#pragma once

#include "plugins/application/model/vo/InBoxRequest.h"
#include "utils/popup/Popup.h"
#include "utils/ui/controls/SelectAllBtn.h"

namespace utils {
class TickList;
}

namespace game {

class InboxRequestItem;

/// Lists the requests of the inbox, and hands those that the player ticks to its owner.
class InboxPopup : public Popup {
public:
    static constexpr const char* ID = "inboxPopup";
    /// With the ticked requests, which may be none; the popup closes after it.
    static constexpr EventType<InBoxRequests> ACCEPT{"InboxRequest.accept"};

    /// `dpo` may be null. In the tutorial the ticks cannot be changed.
    InboxPopup(Ref<Container> owner, Ref<Container> dpo, InBoxRequests requests, bool isTutorial = false);

    /// Both are null until the popup is built, which waits for its atlas, and when there is no request.
    const Ref<SelectAllBtn>& btnSelectAll() const { return _btnSelectAll; }
    const Ref<WhiskoraBtn>& btnAccept() const { return _btnAccept; }

    BasicStUI& show() override;

protected:
    void _buildUI() override;

private:
    void buildEmptyNotice();
    void buildList();
    void buildRows(double rowWidth);
    void drawPictures();
    void accept();

    InBoxRequests _requests;
    bool _isTutorial;
    std::vector<Ref<InboxRequestItem>> _items;
    Ref<TickList> _list;
    Ref<SelectAllBtn> _btnSelectAll;
    Ref<WhiskoraBtn> _btnAccept;
};

} // namespace game
