/*
 * Signs in against a local web server that refuses every attempt, and checks that the dialog stays
 * open with the matching message. The server's answers and the expected wordings are two lists in
 * the same order, so they must be changed together.
 */
#include "platform/device/Runtime.h"
#include "platform/device/social/LocalSocialClient.h"
#include "platform/device/social/SignInDialog.h"
#include "platform/device/social/SocialWording.h"
#include "platform/display/Display.h"
#include "platform/time/Loop.h"
#include "tests/support/FakeWebServer.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(SocialSignIn, ARefusedSignInSaysWhyInTheDialogWhichStaysOpen) {
    const test::TemporaryFolder folder;
    const auto runtime = make<Runtime>(LaunchOptions{.dataDirectory = folder.path()}, Runtime::Screen::Offscreen);
    const auto web = make<test::FakeWebServer>();
    // A 429 with the reason newMembers means noNewName, a bare 429 tooManyTries, and a 401
    // refused.
    const std::vector<test::FakeWebServer::Answer> answers{
        {429, R"({"error": {"code": 429, "reason": "newMembers"}})"}, {429, "{}"}, {401, ""}};
    std::size_t answered = 0;
    web->answer = [&](const test::FakeWebServer::Request&) { return answers.at(answered++ % answers.size()); };
    const std::string url = web->url();
    // The host is kept without the last character of the server's address.
    SocialClient::host = url.substr(0, url.size() - 1);
    const auto client = make<LocalSocialClient>();
    client->openSession(
        {}, [](const SessionAnswer&) { ADD_FAILURE() << "the dialog went"; }, true);
    Loop::settle();

    const SocialWording& wording = SocialWording::current();
    for (const std::string said : {wording.noNewName, wording.tooManyTries, wording.refused}) {
        const auto dialog = Display::overlay().childByName<SignInDialog>("socialSignIn");
        ASSERT_TRUE(dialog);
        dialog->dispatchEvent(SignInDialog::SUBMITTED, std::string("Ann Lee"), std::string("secret"));
        Loop::settle();
        // Looked up afresh, so the check holds even if the dialog was replaced.
        const auto shown = Display::overlay().childByName<SignInDialog>("socialSignIn");
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->message(), said);
    }
    // One request for each submission; opening the dialog sends none.
    EXPECT_EQ(web->requests.size(), answers.size());
    Display::overlay().childByName<SignInDialog>("socialSignIn")->destroy();
}

} // namespace
} // namespace platform
