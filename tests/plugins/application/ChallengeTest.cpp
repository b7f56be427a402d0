#include "platform/time/Loop.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "rules/DuelMessages.h"
#include "server/store/Store.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "tests/support/server/DuelBot.h"
#include "tests/support/server/TestServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using rules::AnswerChallengeMessage;
using rules::AskGameMessage;
using rules::ChallengeResultMessage;
using testing::ElementsAre;

/// A player past the first bosses, logged in on the duel link, and a second player of the same server who challenges
/// the first from a socket of its own.
struct Challenge : RunningGameTest {
    Challenge() {
        server->prepareAccount({.boss = 8});
        tap(*find("btnPlay"));
        Loop::runFor(5);
        test::TestPlayer peer{server->gatewayUrl(), "test"};
        peer.adopt(peer.call("loginWithDid", {"peer", "android"}));
        bot = test::DuelBot::logIn(server->duelPort(), peer.token);
    }

    /// The answers that the challenger has had so far.
    std::vector<int> answers() const {
        std::vector<int> seen;
        for (const ChallengeResultMessage& result : bot->all<ChallengeResultMessage>())
            seen.push_back(result.rslt);
        return seen;
    }

    void challenge() {
        bot->say(AskGameMessage{model<MyUserModel>().myUser->auid, 0});
        Loop::runFor(1);
    }

    Ref<test::DuelBot> bot;
};

TEST_F(Challenge, TheToastSendsTheAnswerOrItsTimeOutToTheChallenger) {
    challenge();
    ASSERT_TRUE(find("toast"));
    tap(*find("BtnChallengeRefuse"));
    Loop::runFor(1);
    EXPECT_FALSE(find("toast"));
    EXPECT_THAT(answers(), ElementsAre(AnswerChallengeMessage::REFUSED));

    challenge();
    Loop::runFor(10);
    EXPECT_FALSE(find("toast"));
    EXPECT_THAT(answers(), ElementsAre(AnswerChallengeMessage::REFUSED, AnswerChallengeMessage::TIMED_OUT));

    challenge();
    tap(*find("BtnChallengeAccept"));
    Loop::runFor(1);
    EXPECT_THAT(answers(), ElementsAre(AnswerChallengeMessage::REFUSED, AnswerChallengeMessage::TIMED_OUT,
                                       AnswerChallengeMessage::ACCEPTED));
}

TEST_F(Challenge, AChallengeThatCannotBePlayedIsTurnedDownUnseen) {
    MyUserVo& player = *model<MyUserModel>().myUser;
    player.ftu.set("complete", 0);
    challenge();
    EXPECT_FALSE(find("toast"));
    EXPECT_THAT(answers(), ElementsAre(AnswerChallengeMessage::REFUSED));
    EXPECT_EQ(player.isChallenging, -1);

    // With the tutorial done but a card short of a full deck, it is taken in and then turned down, once.
    player.ftu.set("complete", 1);
    {
        server::Transaction store(server->store());
        store.get(player.auid).deck.pop_back();
        store.commit();
    }
    challenge();
    EXPECT_FALSE(find("toast"));
    EXPECT_THAT(answers(), ElementsAre(AnswerChallengeMessage::REFUSED, AnswerChallengeMessage::REFUSED));
    EXPECT_EQ(player.isChallenging, 1);
}

} // namespace
} // namespace game
