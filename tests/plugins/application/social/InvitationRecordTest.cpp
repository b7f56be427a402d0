/*
 * Records invitations under a simulated clock and checks who is still held back from being invited
 * again. Each purpose has its own text entry in encrypted storage, made of ids and time stamps.
 * Reading filters out what has expired but leaves the entry alone; adding an invitation rewrites
 * it.
 */
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/time/Date.h"
#include "platform/time/WallClock.h"
#include "plugins/application/model/ModelInvits.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double MINUTE = 60;

struct InvitationRecord : GameTest {
    InvitationRecord() {
        // One minute before midnight on the last day of a month, so a day's wait crosses both a
        // day and a month boundary.
        WallClock::simulate(Date{2013, 1, 31, 23, 59}.localTimeMs());
        EncryptedStorage::getInstance().initialize("7");
    }

    static Value stored(const char* purpose) { return EncryptedStorage::getInstance().getData(purpose); }

    ModelInvits& invits = model<ModelInvits>();
};

TEST_F(InvitationRecord, AFriendInvitedStaysOutForADayUnderItsPurposeOnly) {
    EXPECT_THAT(invits.getInvits(ModelInvits::FILTER_ASK_TOKEN), IsEmpty());
    // One invitation can name several friends: the ids are split at the comma and each gets its
    // own stamp. The numbers in a stamp are not padded, and January is 1.
    invits.addInvit({"11,12", ModelInvits::FILTER_ASK_TOKEN});
    EXPECT_EQ(stored(ModelInvits::FILTER_ASK_TOKEN), "11#2013_1_31_23_59,12#2013_1_31_23_59");
    EXPECT_THAT(invits.getInvits(ModelInvits::FILTER_CHEESE_GIFTS), IsEmpty());

    // The steps stop at 721, 1439 and 1440 minutes. The friends are held back through minute 1439
    // and released at exactly 24 hours.
    WallClock::advance(721 * MINUTE);
    EXPECT_THAT(invits.getInvits(ModelInvits::FILTER_ASK_TOKEN), ElementsAre("11", "12"));
    WallClock::advance((1439 - 721) * MINUTE);
    EXPECT_THAT(invits.getInvits(ModelInvits::FILTER_ASK_TOKEN), ElementsAre("11", "12"));
    WallClock::advance(MINUTE);
    EXPECT_THAT(invits.getInvits(ModelInvits::FILTER_ASK_TOKEN), IsEmpty());
    EXPECT_EQ(stored(ModelInvits::FILTER_ASK_TOKEN), "11#2013_1_31_23_59,12#2013_1_31_23_59");
}

TEST_F(InvitationRecord, AnInvitationRewritesItsPurposeWithoutWhatExpiredOrMeansNothing) {
    // Only the second to last part is usable: it is 59 minutes old, while 9 is three days old and
    // the others have no readable stamp. The next addition drops them from storage.
    EncryptedStorage::getInstance().addData(ModelInvits::FILTER_CHEESE_GIFTS,
                                            "junk,9#2013_1_28_23_59,10#2013_1_31_23_0,10#nonsense");
    EXPECT_THAT(invits.getInvits(ModelInvits::FILTER_CHEESE_GIFTS), ElementsAre("10"));
    invits.addInvit({"13", ModelInvits::FILTER_CHEESE_GIFTS});
    EXPECT_EQ(stored(ModelInvits::FILTER_CHEESE_GIFTS), "10#2013_1_31_23_0,13#2013_1_31_23_59");
}

} // namespace
} // namespace game
