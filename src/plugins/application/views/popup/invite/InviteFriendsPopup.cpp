/*
 * Lays out up to 50 friends as tickable cells in two columns and hands the ticked ids to the
 * opener, together with the purpose it was opened for. Friends may come with the constructor or
 * later: before the build they are just stored, and after it the cells are made anew. The invite
 * button is hidden after each rebuild and then follows the ticks.
 */
#include "plugins/application/views/popup/invite/InviteFriendsPopup.h"

#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/views/popup/invite/FriendItem.h"
#include "utils/Toolkit.h"
#include "utils/loader/FacebookPictLoader.h"
#include "utils/ui/controls/SelectAllBtn.h"

namespace game {
namespace {

constexpr std::size_t MAX_FRIENDS = 50;
constexpr int COLUMNS = 2;
constexpr int ROWS_IN_SIGHT = 4;
/// In units of the 480 by 320 layout.
constexpr double GUTTER = 5;

constexpr std::pair<std::string_view, std::string_view> TITLES[] = {
    {ModelInvits::FILTER_UNLOCK_MAP, "INVITFRIENDS_DESCRIPTION_3FRIENDSRAT"},
    {ModelInvits::FILTER_CHEESE_GIFTS, "REVIVE_TITLE_2"},
    {ModelInvits::FILTER_ASK_TOKEN, "LOTTERY_TOKEN_ASK"},
};

// A purpose missing from the table falls back to the general invitation title.
std::string_view titleKeyOf(std::string_view action) {
    for (const auto& [purpose, key] : TITLES)
        if (purpose == action)
            return key;
    return "INVITFRIENDS_TITLE";
}

// A popup 1100 wide gives a list of 1000, with half of the remaining 100 on the left plus the
// gutter. The height is a share of the popup's too, so the area follows its measured bounds.
Rect listAreaIn(const Rect& popup) {
    const double listWidth = popup.width / 1.1;
    const double left = wholeHalf(popup.width - listWidth) + GUTTER * DisplayScale::scale;
    return {left, std::round(popup.height / 5.9), listWidth, popup.height / 1.8};
}

} // namespace

InviteFriendsPopup::InviteFriendsPopup(Ref<Container> owner, Ref<Container> dpo, std::string action, Users friends)
    : Popup(ID, std::move(owner), std::move(dpo)), _action(std::move(action)), _friends(std::move(friends)) {}

void InviteFriendsPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString(titleKeyOf(_action)));
    own<SelectAllBtn>(child("buttonSelectAll"), callback(&InviteFriendsPopup::selectAll));
    // Must exist before `buildCells`, which hides it.
    _btnInvite = addButton("buttonInvite", GetTrad::getString("HOME_BUTTON_INVITFRIENDS"),
                           callback(&InviteFriendsPopup::invite));

    const Rect area = listAreaIn(ui->localBounds());
    _list = addAt(uiContainer(), make<TickList>(area.width, area.height), area.x, area.y);
    _list->setVisible(false);
    _list->addEventListener(TickList::TOGGLED, callback(&InviteFriendsPopup::onToggled));
    buildCells();
    popupReady();
}

BasicStUI& InviteFriendsPopup::show() {
    if (_list)
        _list->setVisible(true);
    return Popup::show();
}

void InviteFriendsPopup::tearDown() {
    FacebookPictLoader::purgeCallBack();
    Popup::tearDown();
}

void InviteFriendsPopup::setFriends(Users friends) {
    _friends = std::move(friends);
    // The list exists only once the popup is built. Until then the friends wait in `_friends` for
    // the build.
    if (_list)
        buildCells();
}

void InviteFriendsPopup::buildCells() {
    // Destroys the old layers along with the list's other children, so both are added again below.
    // The cells are new as well, and earlier ticks are not carried over.
    _list->destroyChildren();
    _items.clear();
    // Can only shorten the list: 120 friends become 50, while 12 stay 12.
    _friends.resize(std::min(_friends.size(), MAX_FRIENDS));
    const Ref<QuadBatch> backgrounds = _list->addLayer("backgrounds");
    const Ref<QuadBatch> names = _list->addLayer("names");
    // At scale 1, a list of 1000 by 400 puts columns 505 apart and rows 100 apart, so four rows
    // fill its height.
    const Point pitch{_list->width() / COLUMNS + GUTTER * DisplayScale::scale, _list->height() / ROWS_IN_SIGHT};
    for (const Ref<MyUserVo>& each : _friends) {
        // The count before adding is the index of the new cell: the sixth friend, index 5, goes to
        // row 2, column 1.
        const auto [row, column] = std::div(static_cast<int>(_items.size()), COLUMNS);
        _items.push_back(make<FriendItem>(*each, std::round(column * pitch.x), std::round(row * pitch.y)));
        _items.back()->draw(*backgrounds, *names);
    }
    _list->setItems({_items.begin(), _items.end()}, FriendItem::size(), FriendItem::checkBox());
    _btnInvite->setVisible(false);
}

// Reads the ticks from the cells at each call, in the order of the friends, so no second record of
// the selection has to be kept in step.
std::vector<std::string> InviteFriendsPopup::selectedIds() const {
    std::vector<std::string> ids;
    for (const Ref<FriendItem>& item : _items)
        if (item->isSelected)
            ids.push_back(item->fId);
    return ids;
}

void InviteFriendsPopup::onToggled() {
    _btnInvite->setVisible(!selectedIds().empty());
}

void InviteFriendsPopup::selectAll(bool selected) {
    _list->selectAll(selected);
    _btnInvite->setVisible(selected);
}

void InviteFriendsPopup::invite() {
    // The ids travel as one string, such as "12,57", and are collected before the popup closes.
    callEvent(INVITE, {join(selectedIds(), ","), _action});
    close();
}

} // namespace game
