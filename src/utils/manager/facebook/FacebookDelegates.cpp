/*
 * Turns each kind of request into a call on the device's SocialClient. process finds the current
 * client and passes it to request, which each handler overrides. The share, invite, friends and
 * user handlers give their success callback away with the call, while login keeps its callbacks
 * and answers them from onSessionAnswer and onPublishAnswer.
 */
#include "utils/manager/facebook/FacebookDelegates.h"

namespace utils {
namespace {

constexpr int UNREPORTED_FAILURES = 2;

} // namespace

void AbstractFacebookDelegate::process() {
    if (SocialClient* const client = SocialClient::current())
        request(*client);
}

void LoginDelegate::request(SocialClient& client) {
    // A new login drops the publish flag, so the next share or invite asks for the publish
    // permission again.
    isOnPublishSession = false;
    client.openSession(readPermissions, callback(&LoginDelegate::onSessionAnswer), true);
}

void LoginDelegate::onSessionAnswer(const SessionAnswer& answer) {
    if (answer.success) {
        isOnReadSession = true;
        return takeSuccessCallBack()({});
    }
    if (answer.userCancelled)
        std::exchange(cancelCallBack, nullptr)();
    if (!answer.error.empty() && errorCallBack)
        retry(answer.error);
}

void LoginDelegate::retry(const std::string& error) {
    // Nothing resets the count, not even a success, so the last argument below is true for the
    // very first retry alone.
    ++_failures;
    SocialClient::current()->openSession(readPermissions, callback(&LoginDelegate::onSessionAnswer), _failures == 1);
    // Failures 1 and 2 are only retried; failure 3 is retried and reported. Taking the callback
    // also ends the run of retries, because onSessionAnswer calls retry only while errorCallBack
    // is set.
    if (_failures > UNREPORTED_FAILURES)
        std::exchange(errorCallBack, nullptr)(error);
}

void LoginDelegate::askPublishPermissions(const Callback<>& continuation) {
    successCallBack = continuation;
    if (SocialClient* const client = SocialClient::current())
        client->reauthorize(publishPermissions, callback(&LoginDelegate::onPublishAnswer));
}

void LoginDelegate::onPublishAnswer(const SessionAnswer& answer) {
    if (!answer.success)
        return;
    isOnPublishSession = true;
    takeSuccessCallBack()({});
}

void LogoutDelegate::request(SocialClient& client) {
    client.closeSession();
}

void ShareDelegate::request(SocialClient& client) {
    client.requestGraph("me/feed", vo.params(), vo.methode, takeSuccessCallBack());
}

void InviteDelegate::request(SocialClient& client) {
    client.dialog("apprequests", vo.params(), takeSuccessCallBack());
}

void GetFriendsDelegate::request(SocialClient& client) {
    client.requestGraph("me/friends", {}, "GET", takeSuccessCallBack());
}

void GetUserDelegate::request(SocialClient& client) {
    client.requestGraph("/me", {}, "GET", takeSuccessCallBack());
}

} // namespace utils
