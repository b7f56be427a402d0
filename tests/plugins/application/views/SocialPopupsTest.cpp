/*
 * Drives the inbox and the friend picker by touch inside a running game and compares what their
 * events hand back. Each test opens a popup through the manager, lets the loop run until it can be
 * used, taps nodes found by name or rows found by position, and lets the loop run again before
 * looking at the results. Inbox answers gather in the fixture, one list of ids for each ACCEPT, so
 * a test that opens the inbox twice sees both in order.
 */
#include "fw/tools/system/ScaleFactor.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"
#include "plugins/application/views/popup/invite/InviteFriendsPopup.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/popup/PopupManager.h"
#include "utils/ui/Compose.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// On the design canvas: the distance from one inbox row to the next.
constexpr double INBOX_ROW_PITCH = 170;

// Both ids get the same text, so these tests do not tell which of the two a popup hands back.
Ref<MyUserVo> friendNamed(const std::string& firstname, const std::string& nid) {
    const auto user = make<MyUserVo>();
    user->firstname = firstname;
    user->fbuid = user->nid = nid;
    return user;
}

struct SocialPopups : RunningGameTest {
    template <class Popup>
    Ref<Popup> open(const Ref<Popup>& popup) {
        PopupManager::getInstance().addPopup(popup);
        Loop::runFor(3);
        return popup;
    }

    Ref<InboxPopup> openInbox(const InBoxRequests& requests, bool isTutorial = false) {
        const auto popup = open(make<InboxPopup>(addSprite(Display::stage()), nullptr, requests, isTutorial));
        // The listener is attached once the popup is open, so an ACCEPT sent while it opens would
        // not be recorded.
        popup->addEvent(InboxPopup::ACCEPT, [this](const InBoxRequests& ticked) {
            std::vector<std::string> ids;
            for (const InBoxRequest& request : ticked)
                ids.push_back(request.id);
            accepted.push_back(ids);
        });
        return popup;
    }

    /// Lifts a finger over a row of the inbox.
    static void tapInboxRow(int row) {
        const Rect area = find("inboxPopup.touchArea")->stageBounds();
        // Rows count from zero and the finger lands in the middle of one: row 2 is 170 * 2.5 = 425
        // design units below the top of the touch area, scaled to the screen. This holds for a
        // list that has not been scrolled.
        Display::touches().tap({area.x + area.width / 2, area.y + ScaleFactor::resize(INBOX_ROW_PITCH) * (row + 0.5)});
    }

    std::vector<std::vector<std::string>> accepted;
};

TEST_F(SocialPopups, AnEmptyInboxOffersOnlyItsCloseButton) {
    const Ref<InboxPopup> popup = openInbox({});
    EXPECT_FALSE(popup->btnSelectAll());
    EXPECT_FALSE(popup->btnAccept());
    // The button's node exists even with no requests and is merely hidden, whereas the popup's own
    // btnAccept() is false.
    EXPECT_FALSE(find("inboxPopup.buttonAccept")->visible());
    tap(*find("inboxPopup.btnClose"));
    Loop::runFor(3);
    EXPECT_FALSE(find("inboxPopup"));
    EXPECT_TRUE(accepted.empty());
}

TEST_F(SocialPopups, TheInboxHandsOnTheTickedRequestsInRowOrder) {
    const Ref<MyUserVo> otto = friendNamed("Otto", "100002");
    const InBoxRequests requests{{.from = otto, .type = ModelInBox::REQUEST_TYPE_GIVE_TOKEN, .id = "1"},
                                 {.type = ModelInBox::REQUEST_TYPE_CHEESE_GIFT, .id = "2"},
                                 {.from = otto, .type = "askToken", .id = "3"}};
    openInbox(requests);
    // Each tap turns a tick over. Row 2 is tapped three times and ends ticked, row 0 once, row 1
    // not at all. The result is "1", "3" although row 2 was ticked first.
    tapInboxRow(2);
    tapInboxRow(0);
    tapInboxRow(2);
    tapInboxRow(2);
    tap(*find("inboxPopup.buttonAccept"));
    Loop::runFor(3);

    const Ref<InboxPopup> again = openInbox(requests);
    ASSERT_TRUE(again->btnSelectAll());
    tap(*find("inboxPopup.buttonSelectAll"));
    tap(*find("inboxPopup.buttonAccept"));
    Loop::runFor(3);
    EXPECT_THAT(accepted, ElementsAre(ElementsAre("1", "3"), ElementsAre("1", "2", "3")));
}

TEST_F(SocialPopups, TheTutorialsInboxComesTickedAndTouchesChangeNothing) {
    const Ref<InboxPopup> popup =
        openInbox({{.type = ModelInBox::REQUEST_TYPE_GIVE_LOAD, .id = InBoxRequest::TUTORIAL_ID}}, true);
    // In an ordinary inbox this tap would untick the row and the request would be missing from the
    // answer.
    tapInboxRow(0);
    ASSERT_TRUE(popup->btnAccept());
    tap(*find("inboxPopup.buttonAccept"));
    Loop::runFor(3);
    EXPECT_THAT(accepted, ElementsAre(ElementsAre(InBoxRequest::TUTORIAL_ID)));
}

TEST_F(SocialPopups, ThePickerOffersFiftyFriendsAndHandsBackThoseTicked) {
    Users friends;
    // One friend more than the picker offers: the ids run from 200 to 250, and the last is left
    // out of the expected text, which ends with 249.
    for (int index = 0; index < 51; ++index)
        friends.push_back(friendNamed("Friend" + std::to_string(index), std::to_string(200 + index)));
    std::vector<InviteFriendsVO> invited;
    // The second round offers nobody. Select-all and invite must still send INVITE, with an empty
    // list of friends.
    for (const Users& offered : {friends, Users{}}) {
        const auto popup =
            make<InviteFriendsPopup>(addSprite(Display::stage()), nullptr, ModelInvits::FILTER_CHEESE_GIFTS, offered);
        popup->addEvent(InviteFriendsPopup::INVITE, [&](const InviteFriendsVO& vo) { invited.push_back(vo); });
        open(popup);
        EXPECT_FALSE(find("inviteFriendsPopup.buttonInvite")->visible());
        tap(*find("inviteFriendsPopup.buttonSelectAll"));
        tap(*find("inviteFriendsPopup.buttonInvite"));
        Loop::runFor(3);
    }
    ASSERT_EQ(invited.size(), 2u);
    std::string fifty;
    for (int index = 0; index < 50; ++index)
        fifty += (index == 0 ? "" : ",") + std::to_string(200 + index);
    EXPECT_EQ(invited[0].friends, fifty);
    EXPECT_EQ(invited[0].filter, ModelInvits::FILTER_CHEESE_GIFTS);
    EXPECT_EQ(invited[1].friends, "");
}

} // namespace
} // namespace game
