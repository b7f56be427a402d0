/*
 * Builds the inbox either as a notice, when there are no requests, or as a list of tickable rows
 * with two buttons. Each row draws its background, text and icon as it is made, while the senders'
 * pictures come later through the loader. The ticks live in the rows until accepting gathers the
 * ticked requests, hands them to the listener and closes the popup.
 */
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"

#include "plugins/application/views/popup/inboxRequest/InboxRequestItem.h"
#include "utils/Toolkit.h"
#include "utils/loader/FacebookPictLoader.h"

namespace game {
namespace {

// On the design canvas.
constexpr double LIST_TOP = 196;
constexpr double LIST_HEIGHT = 622;
constexpr double EMPTY_TEXT_SIZE = 48;

} // namespace

InboxPopup::InboxPopup(Ref<Container> owner, Ref<Container> dpo, InBoxRequests requests, bool isTutorial)
    : Popup(ID, std::move(owner), std::move(dpo)), _requests(std::move(requests)), _isTutorial(isTutorial) {
    useAtlas(ID);
}

void InboxPopup::_buildUI() {
    Popup::_buildUI();
    setTitle(GetTrad::getString("INBOX_POPUP_TITLE"));
    if (_requests.empty())
        buildEmptyNotice();
    else
        buildList();
    popupReady();
}

// The list is built hidden and revealed here. With an empty inbox, or before the build, there is
// no list to reveal.
BasicStUI& InboxPopup::show() {
    if (_list)
        _list->setVisible(true);
    return Popup::show();
}

void InboxPopup::buildEmptyNotice() {
    child("buttonSelectAll")->setVisible(false);
    child("buttonAccept")->setVisible(false);
    addBitmapText(uiContainer(), "VezeduRavurBmp",
                  {.width = width(),
                   .height = height(),
                   .text = GetTrad::getString("INBOX_POPUP_DESCRIPTION_EMPTY"),
                   .size = ScaleFactor::resize(EMPTY_TEXT_SIZE)});
}

void InboxPopup::buildList() {
    const double popupWidth = width();
    // A popup 1150 wide gives rows of 1000 in a list of about 1045, which leaves spare width
    // beside each row.
    const double rowWidth = popupWidth / 1.15;
    _list = addAt(uiContainer(), make<TickList>(popupWidth / 1.1, ScaleFactor::resize(LIST_HEIGHT)),
                  wholeHalf(popupWidth - popupWidth / 1.1), std::round(ScaleFactor::resize(LIST_TOP)));
    _list->setVisible(false);
    if (_isTutorial)
        _list->lockTicks();
    buildRows(rowWidth);

    _btnSelectAll = own<SelectAllBtn>(child("buttonSelectAll"), callbackOn(_list, &TickList::selectAll));
    _btnAccept = addButton("buttonAccept", GetTrad::getString("INBOX_BUTTON_ACCEPT"), callback(&InboxPopup::accept));
}

void InboxPopup::buildRows(double rowWidth) {
    const InboxRequestItem::Canvas canvas(*_list, rowWidth);
    for (const InBoxRequest& request : _requests) {
        // The size is read before the row is added, so the first request gets row 0.
        _items.push_back(make<InboxRequestItem>(request, static_cast<int>(_items.size()), canvas));
        if (request.id == InBoxRequest::TUTORIAL_ID)
            _items.back()->select();
    }
    _list->setItems({_items.begin(), _items.end()}, canvas.rowSize(), InboxRequestItem::tickBox());
    // Loading starts once all rows are in `_items`, because the callback walks the whole vector.
    for (const Ref<InboxRequestItem>& item : _items)
        FacebookPictLoader::load(item->fId, callback(&InboxPopup::drawPictures));
}

// One callback serves all the loads, so each call tries every row. A row without a picture yet
// waits for a later call, and a row that has one ignores the repeat.
void InboxPopup::drawPictures() {
    for (const Ref<InboxRequestItem>& item : _items)
        if (const Ref<Texture> picture = FacebookPictLoader::getPicture(item->fId))
            item->addPicture(picture);
}

void InboxPopup::accept() {
    InBoxRequests ticked;
    for (const Ref<InboxRequestItem>& item : _items)
        if (item->isSelected)
            ticked.push_back(item->request);
    callEvent(ACCEPT, ticked);
    close();
}

} // namespace game
